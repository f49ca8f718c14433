/*
 * Builds a square player picture out of stacked sprites: a button at the bottom, the photo over
 * it, the frame over both, and a level badge with its number on top. The badge and its number are
 * looked up by node name when needed instead of being kept in fields, so later changes depend on
 * the names init gives them. A press travels from the button to the owner through onClick.
 */
#include "widgets/info_bar/avatar.h"

#include <algorithm>
#include <string>

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/titled_button.h"

namespace info_bar {
namespace {

constexpr int kLowestBadge = 1;
constexpr int kHighestBadge = 4;

// A damaged statistics record must not leave the avatar without its frame.
int knownBadge(int badgeLevel) {
    // A level of 0 gives 1 and a level of 9 gives 4, so the picture names built from the result
    // end in 1 to 4.
    return std::clamp(badgeLevel, kLowestBadge, kHighestBadge);
}

}  // namespace

Avatar* Avatar::create(const std::string& picture, int level, int badgeLevel, bool isUser) {
    auto* created = new (std::nothrow) Avatar();
    return engine::handOver(created, created && created->init(picture, level, badgeLevel, isUser));
}

bool Avatar::init(const std::string& picture, int level, int badgeLevel, bool isUser) {
    if (!Node::init()) return false;
    const float side = 0.1f * ui_utils::visible_width();
    setContentSize({side, side});
    const engine::Size size = getContentSize();
    const int badge = knownBadge(badgeLevel);

    auto* button = ui_utils::create_picture_button("ayarlar_item_bg.png");
    button->setPressedActionEnabled(false);
    button->setTag(kButtonTag);
    ui_utils::place(button, ui_utils::kAnchorCenter, 0.5f, 0.5f, size);
    // With W = 1000 the side is 100: the button is 75 wide, the photo 68.75 and the frame 125, so
    // the frame reaches 12.5 beyond the node on the left and right.
    ui_utils::scale_to_width(button, 0.75f * side);
    button->addClickEventListener([this](engine::Button* pressed) {
        // onClick is read at the press, not when the listener is added, so the owner can set it
        // after create. The test is needed because calling an empty std::function throws.
        if (onClick) onClick(pressed);
    });
    addChild(button);

    auto* photo = engine::Sprite::createWithSpriteFrameName(picture);
    ui_utils::place(photo, ui_utils::kAnchorCenter, 0.5f, 0.5f, size);
    ui_utils::scale_to_width(photo, 0.6875f * side);
    addChild(photo);

    auto* frame = engine::Sprite::createWithSpriteFrameName("avatars/cerceve_" +
                                                            std::to_string(badge) + ".png");
    ui_utils::place(frame, ui_utils::kAnchorCenter, 0.5f, 0.5f, size);
    ui_utils::scale_to_width(frame, 1.25f * side);
    addChild(frame);

    auto* levelBadge = engine::Sprite::createWithSpriteFrameName(
        "avatars/icon_seviye_" + std::to_string(badge) + (isUser ? "" : "_rakip") + ".png");
    levelBadge->setName("levelBadge");
    ui_utils::place(levelBadge, ui_utils::kAnchorMiddleBottom, 0.5f, 0, size);
    ui_utils::scale_to_height(levelBadge, 0.33f * side);
    addChild(levelBadge);

    auto* levelText = ui_utils::create_label("", 19);
    levelText->setName("levelText");
    // The label is a child of the badge, so it is placed in the badge's unscaled size and shrinks
    // with it.
    ui_utils::place(levelText, ui_utils::kAnchorCenter, 0.5f, 0.58f, levelBadge->getContentSize());
    levelBadge->addChild(levelText);
    // Must come after both addChild calls: updateLevelValue finds the badge and the text through
    // the tree and returns silently without them.
    updateLevelValue(level);
    return true;
}

void Avatar::closeLevelBadge() {
    // Hidden, not removed, so updateLevelValue still finds it and keeps its number current.
    if (auto* badge = getChildByName("levelBadge")) badge->setVisible(false);
}

void Avatar::updateLevelValue(int level) {
    auto* badge = getChildByName("levelBadge");
    if (!badge) return;
    auto* text = dynamic_cast<engine::Label*>(badge->getChildByName("levelText"));
    if (!text) return;
    text->setString(std::to_string(level));
    ui_utils::fit_badge_text(text, badge->getContentSize(), 0.61f, 0.61f, 0.5f);
}

}  // namespace info_bar
