/*
 * Draws one room card and tells a tap on it from a swipe. init() keeps a copy of the room, lays a
 * picture button over the card's sprite and then branches: an unlocked room gets its texts, a
 * locked one is tinted and gets a lock with the required level. The touch listener counts moves
 * between press and release and hands the button to clickCallback only while the count stays
 * within kTapMoveLimit.
 */
#include "shell/menu_button.h"

#include <cstdio>

#include "model/convert.h"
#include "platform/engine/label.h"
#include "platform/engine/ui/button.h"
#include "platform/services/log.h"
#include "services/localization.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/titled_button.h"
#include "widgets/ui_utils.h"

namespace {

constexpr engine::Color4B kXpTextColour{250, 250, 250, 220};

engine::Color3B rgb(const engine::Color4B& colour) {
    return {colour.r, colour.g, colour.b};
}

// Both fy and heightShare are fractions of the card's content size. The plate is returned so that
// the caller can lay out text in the plate's own space.
engine::Sprite* addPlate(engine::Node* card, const char* frame, float fy, float heightShare) {
    auto* plate = engine::Sprite::createWithSpriteFrameName(frame);
    ui_utils::place(plate, ui_utils::kAnchorCenter, 0.5f, fy, card->getContentSize());
    ui_utils::scale_to_height(plate, heightShare * card->getContentSize().height);
    card->addChild(plate);
    return plate;
}

}  // namespace

MenuButton* MenuButton::create(const model::room_data& room, int tag, bool unlocked) {
    auto* created = new (std::nothrow) MenuButton();
    return engine::handOver(created, created && created->init(room, tag, unlocked));
}

bool MenuButton::init(const model::room_data& shownRoom, int tag, bool unlocked) {
    if (!initWithSpriteFrameName("button_giris.png")) return false;
    // Copied, because the texts, the lock and getRoom() read it after the caller's reference may
    // be gone.
    room = shownRoom;
    engine::log("menu button %s %d", room.name.c_str(), room.req_level);
    if (!unlocked) setColor(rgb(color::not_available_tint()));

    picture = ui_utils::create_picture_button(room.asset);
    picture->setTag(tag);
    // Lets the touch travel on past the picture, so a drag that starts on a card can still move
    // the carousel.
    picture->setSwallowTouches(false);
    ui_utils::place(picture, ui_utils::kAnchorCenter, 0.5f, 0.5f, getContentSize());
    ui_utils::scale_to_height(picture, 0.6f * getContentSize().height);
    picture->addTouchEventListener(
        [this](engine::Button* button, engine::Button::TouchEventType type) {
            switch (type) {
                case engine::Button::TouchEventType::BEGAN:
                    // Each touch counts from zero, so the moves of an earlier swipe cannot spoil
                    // the next tap.
                    moveCount = 0;
                    break;
                case engine::Button::TouchEventType::MOVED:
                case engine::Button::TouchEventType::CANCELED:
                    ++moveCount;
                    break;
                case engine::Button::TouchEventType::ENDED:
                    // With the limit at 4, a release after four moves still clicks, and after five
                    // it counts as a swipe.
                    if (moveCount > kTapMoveLimit) {
                        ++moveCount;
                    } else if (clickCallback) {
                        clickCallback(button);
                    }
                    break;
            }
        });
    addChild(picture);

    if (unlocked) {
        drawRoomTexts();
    } else {
        // The card's own sprite got this tint at the start of init(); the picture is a separate
        // node and is given it here.
        picture->setColor(rgb(color::not_available_tint()));
        drawLock();
    }
    return true;
}

void MenuButton::drawRoomTexts() {
    const engine::Size size = getContentSize();
    auto* name = ui_utils::create_label(Localization::localize(room.name), 18);
    name->setTextColor(kCardTextColour);
    name->setPosition(ui_utils::get_proportional_position(0.5f, 0.93f, size));
    addChild(name);

    char factor[32];
    // One decimal is kept: 1.5 gives "1.5" and 2 gives "2.0".
    std::snprintf(factor, sizeof factor, "%.1f", static_cast<double>(room.multiplier));
    auto* ribbon = addPlate(this, "girisbutton_yazi_icin.png", 0.84f, 0.097f);
    auto* xp = ui_utils::create_regular_label(Localization::localize("MORE_XP", factor), 16);
    xp->enableItalics();
    xp->setTextColor(kXpTextColour);
    xp->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, ribbon->getContentSize()));
    ribbon->addChild(xp);

    auto* plate = addPlate(this, "girisbutton_yazi_icin2.png", 0.26f, 0.0975f);
    // Negative bets are raised to 0 before the cast, since -1 as an unsigned long would print as
    // an enormous amount.
    const std::string range =
        convert::format_chip(static_cast<unsigned long>(std::max(0, room.min_bet))) + "-" +
        convert::format_chip(static_cast<unsigned long>(std::max(0, room.max_bet)));
    auto* bets = ui_utils::create_label(range, 13);
    bets->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    // The text starts at 0.35 and the coin below ends at 0.34, so each grows away from the seam
    // and a longer range never runs into the coin.
    ui_utils::place(bets, ui_utils::kAnchorMiddleLeft, 0.35f, 0.5f, plate->getContentSize());
    plate->addChild(bets);
    auto* gold = engine::Sprite::createWithSpriteFrameName("icon_altin.png");
    ui_utils::place(gold, ui_utils::kAnchorMiddleRight, 0.34f, 0.55f, plate->getContentSize());
    ui_utils::scale_to_height(gold, 0.67f * plate->getContentSize().height);
    plate->addChild(gold);
}

void MenuButton::drawLock() {
    const engine::Size size = getContentSize();
    auto* lock = engine::Sprite::createWithSpriteFrameName("kilit.png");
    ui_utils::place(lock, ui_utils::kAnchorCenter, 0.5f, 0.6f, size);
    ui_utils::scale_to_width(lock, 0.26f * size.width);
    // Order 1 keeps the lock above the picture, which init() adds without an order.
    addChild(lock, 1);
    auto* level = ui_utils::create_label(
        Localization::localize("RN_LEVEL", std::to_string(room.req_level)), 24);
    ui_utils::place(level, ui_utils::kAnchorCenter, 0.5f, 0.37f, size);
    ui_utils::scale_to_width(level, 0.5f * size.width);
    addChild(level, 1);
}

void MenuButton::setOpacity(std::uint8_t opacity) {
    engine::Sprite::setOpacity(opacity);
    for (engine::Node* child : getChildren()) {
        child->setOpacity(opacity);
        // Two levels are enough for this card: the factor, the bet range and the coin are children
        // of the plates, and nothing added here lies deeper.
        for (engine::Node* grandchild : child->getChildren()) grandchild->setOpacity(opacity);
    }
}
