/*
 * Builds the two popups of a double offer on one shared base, which lays out the background, the
 * question and the cube. The computer's offer adds two answer buttons that report through
 * callback; the waiting popup adds nothing and has no answer of its own to give. Neither closes
 * itself here: that is left to the owner.
 */
#include "match/double_offer_popups.h"

#include <new>

#include "pieces/dice_3d.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/fit.h"
#include "widgets/titled_button.h"
#include "widgets/ui_utils.h"

namespace {

constexpr float kAnswerFontSize = 24;
// Share of the background's height the question may fill, centred above
// the cube.
constexpr float kQuestionBand = 0.5f;

}  // namespace

bool DoubleOfferPopup::initWithQuestion(const char* textKey, int face) {
    if (!TarnBaseLayer::init()) return false;
    addTouchHandler(false);

    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    background = engine::Sprite::create("bgs/oyun_cikis_popup.png");
    background->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, visible));
    ui_utils::scale_to_height(background, 0.5f * contentRect.size.height);
    addChild(background);
    const engine::Size area = background->getContentSize();

    engine::Label* text =
        engine::Label::createWithTTF(Localization::localize(textKey), ui_utils::getFontFile(), 33);
    // The line width is set before the height is measured below, so that the lines a long
    // translation wraps into are counted.
    text->setMaxLineWidth(0.8f * area.width);
    text->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    text->setPosition(ui_utils::get_proportional_position(0.5f, 0.66f, area));
    // A long question in a wide face would run into the cube and out of the
    // frame: it shrinks to the band above the cube instead.
    const float band = kQuestionBand * area.height;
    // On a background 400 high the band is 200: a text 260 high shrinks to 200 and, centred at
    // 264, spans 164 to 364, clear of the cube, which is 96 wide around 100.
    if (text->getContentSize().height > band) ui_utils::scale_to_height(text, band);
    background->addChild(text);

    Dice3D* cube = Dice3D::create(Dice3D::kMeshFile, Dice3D::kCubeTextureFile);
    // Without a cube the popup still opens with its question, so a failed load does not block the
    // offer.
    if (cube) {
        ui_utils::scale_to_width(cube, 0.24f * area.height);
        cube->toFace(face);
        cube->setGlobalZOrder(100);
        cube->setPosition3D(
            ui_utils::to_vec3(ui_utils::get_proportional_position(0.5f, 0.25f, area), 100));
        background->addChild(cube);
    }
    return true;
}

RequestDoublePopup* RequestDoublePopup::create(int face) {
    auto* popup = new (std::nothrow) RequestDoublePopup();
    // When the allocation fails, popup is null and the && keeps init from being called on it.
    return engine::handOver(popup, popup && popup->init(face));
}

bool RequestDoublePopup::init(int face) {
    if (!initWithQuestion("ASK_DOUBLE", face)) return false;
    addAnswer("button_oyun2.png", "REJECT", 30, -0.01f, ui_utils::kAnchorTopLeft);
    addAnswer("button_oyun1.png", "ACCEPT", 29, 1.01f, ui_utils::kAnchorTopRight);
    return true;
}

void RequestDoublePopup::addAnswer(const char* picture, const char* titleKey, int tag, float x,
                                   const engine::Vec2& anchor) {
    engine::Button* button =
        ui_utils::create_titled_button(picture, Localization::localize(titleKey), kAnswerFontSize);
    if (!button) return;
    button->setTag(tag);
    const engine::Size area = background->getContentSize();
    // Hung by its top corner just under the background's lower edge. At 0.3 of the width each, the
    // buttons cover -0.01 to 0.29 and 0.71 to 1.01, leaving the middle free.
    ui_utils::place(button, anchor, x, -0.02f, area);
    ui_utils::scale_to_width(button, 0.3f * area.width);
    button->addTouchEventListener(
        [this](engine::Button* pressed, engine::Button::TouchEventType type) {
            // callback is read at the press, not when the button is built, so the owner can set it
            // after create(); until then a press does nothing.
            if (type == engine::Button::TouchEventType::ENDED && callback) callback(pressed);
        });
    background->addChild(button);
}

WaitingForResponsePopup* WaitingForResponsePopup::create(int face) {
    auto* popup = new (std::nothrow) WaitingForResponsePopup();
    return engine::handOver(popup, popup && popup->init(face));
}

bool WaitingForResponsePopup::init(int face) {
    return initWithQuestion("WAIT_FOR_DOUBLE", face);
}
