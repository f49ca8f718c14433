/*
 * Compares the current language with Arabic on every call and caches nothing.
 */
#include "widgets/reading_order.h"

#include "services/localization.h"

namespace ui_utils {

bool reads_right_to_left() {
    return Localization::getInstance().getLanguage() == Localization::LANGUAGE_ARABIC;
}

}  // namespace ui_utils
