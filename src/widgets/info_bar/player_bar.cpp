/*
 * Puts an avatar, a name, a level bar and a chip bar together into one header. Presses from the
 * avatar and from the chip bar's buy button meet in the single onClick of the header. It keeps no
 * copy of the credits: updates go straight to the chip bar, whose pointer is set by init.
 */
#include "widgets/info_bar/player_bar.h"

#include "platform/engine/label.h"
#include "widgets/fit.h"
#include "widgets/info_bar/avatar.h"
#include "widgets/info_bar/chip_bar.h"
#include "widgets/info_bar/level_bar.h"
#include "widgets/label_factory.h"

namespace info_bar {

PlayerBar* PlayerBar::create(const std::string& name, const std::string& picture, int badgeLevel,
                             unsigned long credits, const model::level_info& info) {
    auto* created = new (std::nothrow) PlayerBar();
    return engine::handOver(created,
                            created && created->init(name, picture, badgeLevel, credits, info));
}

bool PlayerBar::init(const std::string& name, const std::string& picture, int badgeLevel,
                     unsigned long credits, const model::level_info& info) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    setContentSize({0.5f * w, 0.1f * w});
    const engine::Size size = getContentSize();
    // Both children get a copy of this function. It looks up the header's onClick at the press, so
    // the owner can set or replace it after create.
    const auto forward = [this](engine::Button* pressed) {
        if (onClick) onClick(pressed);
    };

    auto* avatar = Avatar::create(picture, info.level, badgeLevel, true);
    if (!avatar) return false;
    avatar->setName("avatar");
    // The level bar shows the level on a badge of its own, so the avatar's is hidden.
    avatar->closeLevelBadge();
    avatar->onClick = forward;
    ui_utils::place(avatar, ui_utils::kAnchorBottomLeft, 0, 0, size);
    ui_utils::scale_to_height(avatar, size.height);
    addChild(avatar);

    auto* nameText = ui_utils::create_regular_label(name, 25);
    nameText->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::BOTTOM);
    ui_utils::place(nameText, ui_utils::kAnchorBottomLeft, 0.22f, 0.55f, size);
    addChild(nameText);

    levelBar_ = LevelBar::create(info);
    chipBar_ = ChipBar::create(credits);
    if (!levelBar_ || !chipBar_) return false;
    // In a header 500 wide the level bar runs from 110 to 300 and the chip bar from 310 to 500,
    // which leaves a gap of 10.
    ui_utils::place(levelBar_, ui_utils::kAnchorBottomLeft, 0.22f, 0, size);
    ui_utils::place(chipBar_, ui_utils::kAnchorBottomLeft, 0.62f, 0, size);
    for (engine::Node* bar :
         {static_cast<engine::Node*>(levelBar_), static_cast<engine::Node*>(chipBar_)}) {
        // The bars build themselves 0.25 W x 0.05 W. With W = 1000 each shrinks from 250 x 50 to
        // 190 x 38, which stays below the name, placed at height 55.
        ui_utils::scale_to_width(bar, 0.38f * size.width);
        addChild(bar);
    }
    chipBar_->onClick = forward;
    return true;
}

void PlayerBar::updateCredits(unsigned long credits) {
    // chipBar_ is not checked, so this needs a successful init.
    chipBar_->updateCredits(credits);
}

}  // namespace info_bar
