/*
 * Shows the not-enough-credits notice and reports the answer through onAnswer. init() builds the
 * frame with its text, adds the picture and two buttons, and both buttons lead to answer(), which
 * reports a value and takes the popup down.
 */
#include "shell/no_money_popup.h"

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "shell/question_frame.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/popup_frame.h"
#include "widgets/titled_button.h"
#include "widgets/ui_utils.h"

namespace {

// The text's room between the picture's top and the frame's upper edge.
constexpr float kTextHeight = 0.24f;

}  // namespace

NoMoneyPopup* NoMoneyPopup::create(bool fromMenu) {
    auto* created = new (std::nothrow) NoMoneyPopup();
    return engine::handOver(created, created && created->init(fromMenu));
}

bool NoMoneyPopup::init(bool) {
    if (!TarnBaseLayer::init()) return false;
    auto* popup = shell::add_question_frame(this, Localization::localize("NOT_ENOUGH_CHIP"), 0.7f,
                                            kTextHeight);
    if (!popup) return false;
    const engine::Size size = popup->getContentSize();
    auto* picture = engine::Sprite::createWithSpriteFrameName("para_yok.png");
    ui_utils::place(picture, ui_utils::kAnchorMiddleBottom, 0.5f, 0.15f, size);
    // The picture stands on 0.15 and is 0.44 high, so it ends at 0.59 of the frame, below the
    // text's centre at 0.7.
    ui_utils::scale_to_height(picture, 0.44f * size.height);
    popup->addChild(picture);

    popup_frame::add_popup_buttons(
        popup, {"button_oyun1.png", "OKAY", kOkayTag}, {"button_oyun2.png", "MARKET", kMarketTag},
        0.3f, [this](engine::Button* pressed) {
            screen_kit::play_click();
            answer(pressed->getTag() == kMarketTag ? kAnswerMarket : kAnswerOkay);
        });
    return true;
}

// A second press in the same frame finds the popup already answered.
void NoMoneyPopup::answer(int value) {
    if (answered) return;
    // Set before the callback, so that a callback leading back here cannot answer twice.
    answered = true;
    if (onAnswer) onAnswer(value);
    // Kept last: the parent may hold the last reference, so no member is touched afterwards.
    removeFromParent();
}
