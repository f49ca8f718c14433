/*
 * Builds buttons from a single sprite-sheet picture, with or without a title, and passes a failed
 * creation on to the caller as null.
 */
#include "widgets/titled_button.h"

#include "platform/engine/label.h"
#include "platform/engine/ui/button.h"
#include "widgets/ui_utils.h"

namespace ui_utils {

engine::Button* create_picture_button(const std::string& picture) {
    auto* button = engine::Button::create(picture, picture, picture, engine::TextureResType::PLIST);
    if (button) button->setPressedActionEnabled(true);
    return button;
}

engine::Button* create_titled_button(const std::string& picture, const std::string& title,
                                     float fontSize) {
    auto* button = create_picture_button(picture);
    if (!button) return nullptr;
    button->setTitleFontName(getFontFile());
    button->setTitleFontSize(fontSize);
    button->setTitleText(title);
    // Must follow the title's text, since shift_title does nothing while the button has no title
    // label.
    shift_title(button, 0, kTitleLift);
    return button;
}

// Offsets count from the button's centre, not from the title's present place, so repeated calls do
// not add up. On a 200 x 60 button, (0, 0.1) puts the title at (100, 36).
void shift_title(engine::Button* button, float fx, float fy) {
    if (!button || !button->getTitleLabel()) return;
    const engine::Size& size = button->getContentSize();
    button->getTitleLabel()->setPosition(get_proportional_position(0.5f + fx, 0.5f + fy, size));
}

}  // namespace ui_utils
