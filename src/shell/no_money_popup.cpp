/*
 * Shows the notice over a dimmed layer: a frame with a picture, a text and two buttons. A press
 * goes through answer, which reports one value to onAnswer and then removes the popup. Whoever
 * creates it sets onAnswer afterwards; without it the popup just closes.
 */
#include "shell/no_money_popup.h"

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "shell/click_sound.h"
#include "shell/screen_controls.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/titled_button.h"
#include "widgets/ui_utils.h"

namespace {

// The text's room between the picture's top and the frame's upper edge.
constexpr float TEXT_HEIGHT = 0.24f;

}  // namespace

NoMoneyPopup* NoMoneyPopup::create(bool fromMenu) {
    auto* created = new (std::nothrow) NoMoneyPopup();
    return engine::handOver(created, created && created->init(fromMenu));
}

bool NoMoneyPopup::init(bool) {
    if (!TarnBaseLayer::init()) return false;
    const engine::Color4B dim = color::popup_bg_color();
    setColor({dim.r, dim.g, dim.b});
    setOpacity(dim.a);
    addTouchHandler(true);

    auto* popup = engine::Sprite::create("bgs/oyun_cikis_popup.png");
    popup->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, getContentSize()));
    ui_utils::scale_to_height(popup, 0.5f * contentRect.size.height);
    addChild(popup);
    // The children are laid out in the frame's own unscaled size and follow its scale.
    const engine::Size size = popup->getContentSize();

    auto* picture = engine::Sprite::createWithSpriteFrameName("para_yok.png");
    ui_utils::place(picture, ui_utils::ANCHOR_MIDDLE_BOTTOM, 0.5f, 0.15f, size);
    ui_utils::scale_to_height(picture, 0.44f * size.height);
    popup->addChild(picture);

    auto* text = engine::Label::createWithTTF(
        Localization::localize("NOT_ENOUGH_CHIP"), ui_utils::getFontFile(), 33,
        engine::Size(0.8f * size.width, 0), engine::TextHAlignment::CENTER);
    ui_utils::place(text, ui_utils::ANCHOR_CENTER, 0.5f, 0.7f, size);
    // A long text (a narrow frame, a longer language) shrinks to stay on the
    // frame above the picture.
    if (ui_utils::scaled_size(text).height > TEXT_HEIGHT * size.height) {
        ui_utils::scale_to_height(text, TEXT_HEIGHT * size.height);
    }
    popup->addChild(text);

    shell::add_popup_buttons(
        popup, {"button_oyun1.png", "OKAY", OKAY_TAG}, {"button_oyun2.png", "MARKET", MARKET_TAG},
        0.3f, [this](engine::Button* pressed) {
            shell::play_click();
            // Anything but the market button counts as OKAY.
            answer(pressed->getTag() == MARKET_TAG ? ANSWER_MARKET : ANSWER_OKAY);
        });
    return true;
}

// A second press in the same frame finds the popup already answered.
void NoMoneyPopup::answer(int value) {
    if (answered) return;
    // Set before the callback runs, so a press that comes in from inside it returns at once. The
    // popup is still in place during the callback and is removed after it.
    answered = true;
    if (onAnswer) onAnswer(value);
    removeFromParent();
}
