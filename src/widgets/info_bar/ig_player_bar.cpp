/*
 * Builds a player's plate in two forms, a full one with name and points and a square one with just
 * the avatar, both through initAvatar. The values passed in are also kept in fields, from which
 * getRawData makes its record. Each init sets the content size before initAvatar, which scales the
 * avatar to it. Later changes of the points find their label by name, while the level goes through
 * the avatar pointer.
 */
#include "widgets/info_bar/ig_player_bar.h"

#include <string>

#include "platform/engine/label.h"
#include "widgets/fit.h"
#include "widgets/info_bar/avatar.h"
#include "widgets/label_factory.h"

namespace info_bar {
namespace {

constexpr engine::Color4B kOutline{0, 0, 0, 255};

}  // namespace

IGPlayerBar* IGPlayerBar::create(const std::string& name, const std::string& picture,
                                 int badgeLevel, int level, int points, bool isUser, bool flipped) {
    auto* created = new (std::nothrow) IGPlayerBar();
    return engine::handOver(created, created && created->init(name, picture, badgeLevel, level,
                                                              points, isUser, flipped));
}

IGPlayerBar* IGPlayerBar::create(const std::string& picture, int badgeLevel, int level,
                                 bool isUser) {
    auto* created = new (std::nothrow) IGPlayerBar();
    return engine::handOver(created, created && created->init(picture, badgeLevel, level, isUser));
}

bool IGPlayerBar::init(const std::string& name, const std::string& picture, int badgeLevel,
                       int level, int points, bool isUser, bool flipped) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    setContentSize({0.1f * w, 0.2f * w});
    name_ = name;
    if (!initAvatar(picture, badgeLevel, level, isUser)) return false;
    const engine::Size size = getContentSize();
    // With W = 1000 the plate is 200 high. Upright, the avatar's centre is at 150, the name hangs
    // from 90 down to 68 and the points stand from 0 to 50. Flipped, the avatar is at 50, the name
    // stands from 110 to 132 and the points hang from 200 down to 150.
    ui_utils::place(avatar_, ui_utils::kAnchorCenter, 0.5f, flipped ? 0.25f : 0.75f, size);

    auto* nameText = ui_utils::create_label(name, 20);
    ui_utils::place(nameText, flipped ? ui_utils::kAnchorMiddleBottom : ui_utils::kAnchorMiddleTop,
                    0.5f, flipped ? 0.55f : 0.45f, size);
    ui_utils::scale_to_height(nameText, 0.11f * size.height);
    addChild(nameText);

    auto* pointText = ui_utils::create_label(std::to_string(points), 50);
    // updatePoints finds the label by this name, so the two must stay the same.
    pointText->setName("pointText");
    pointText->enableOutline(kOutline, 3);
    ui_utils::place(pointText, flipped ? ui_utils::kAnchorMiddleTop : ui_utils::kAnchorMiddleBottom,
                    0.5f, flipped ? 1.0f : 0, size);
    ui_utils::scale_to_height(pointText, 0.25f * size.height);
    addChild(pointText);
    return true;
}

// This form leaves name_ empty, so getRawData then returns a record without a name.
bool IGPlayerBar::init(const std::string& picture, int badgeLevel, int level, bool isUser) {
    if (!Node::init()) return false;
    const float side = 0.1f * ui_utils::visible_width();
    setContentSize({side, side});
    if (!initAvatar(picture, badgeLevel, level, isUser)) return false;
    ui_utils::place(avatar_, ui_utils::kAnchorCenter, 0.5f, 0.5f, getContentSize());
    return true;
}

bool IGPlayerBar::initAvatar(const std::string& picture, int badgeLevel, int level, bool isUser) {
    picture_ = picture;
    // Kept as given, while the avatar limits its own copy to 1 to 4: a badge level of 7 shows
    // frame 4 but is still reported as 7.
    badgeLevel_ = badgeLevel;
    level_ = level;
    avatar_ = Avatar::create(picture, level, badgeLevel, isUser);
    // The fields above are already set at this point, but both init methods pass the failure on.
    if (!avatar_) return false;
    avatar_->setName("avatar");
    ui_utils::scale_to_width(avatar_, getContentSize().width);
    addChild(avatar_);
    return true;
}

void IGPlayerBar::updatePoints(int points) {
    // The avatar-only form has no such label, so the lookup finds nothing and the call has no
    // effect.
    if (auto* text = dynamic_cast<engine::Label*>(getChildByName("pointText"))) {
        text->setString(std::to_string(points));
    }
}

void IGPlayerBar::updateLevel(int level) {
    // The field and the avatar change together, so getRawData agrees with the number on the badge.
    // avatar_ is used unchecked and needs a successful init.
    level_ = level;
    avatar_->updateLevelValue(level);
}

model::user_gen_info IGPlayerBar::getRawData() const {
    return model::user_gen_info(level_, badgeLevel_, picture_, name_);
}

}  // namespace info_bar
