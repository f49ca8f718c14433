/*
 * Makes text labels in one of two font faces and scales a badge's number to fit its badge.
 */
#include "widgets/label_factory.h"

#include "platform/engine/label.h"
#include "widgets/fit.h"
#include "widgets/ui_utils.h"

namespace ui_utils {

engine::Label* create_label(const std::string& text, float fontSize) {
    return engine::Label::createWithTTF(text, getFontFile(), fontSize);
}

engine::Label* create_regular_label(const std::string& text, float fontSize) {
    return engine::Label::createWithTTF(text, getRegularFontFile(), fontSize);
}

void fit_badge_text(engine::Label* text, const engine::Size& badge, float wideShare,
                    float widthShare, float heightShare) {
    if (!text) return;
    // Compares the text's unscaled width, so the scale left by an earlier fit does not affect the
    // choice.
    if (text->getContentSize().width > wideShare * badge.width) {
        scale_to_width(text, widthShare * badge.width);
    } else {
        scale_to_height(text, heightShare * badge.height);
    }
}

}  // namespace ui_utils
