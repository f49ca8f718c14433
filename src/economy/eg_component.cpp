/*
 * Builds a small tile whose size is taken from the visible width of the screen, 0.5 of it wide and
 * 0.2 of it high. init creates the title, icon and value once and fails without the last two.
 * placePair sets the icon and value side by side from their measured boxes, so it has to run again
 * whenever the text changes, which updateValue sees to.
 */
#include "economy/eg_component.h"

#include <new>

#include "platform/engine/actions_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"

namespace {

constexpr float kTitleHeight = 0.32f;

constexpr float kWidthShare = 0.5f;
constexpr float kHeightShare = 0.2f;
constexpr float kValueHeightShare = 0.3f;
constexpr float kIconX = 0.1f;
constexpr float kValueX = 0.2f;
constexpr float kPairY = 0.25f;
constexpr float kPulseScale = 1.5f;
// Length of one half of the pulse; growing and shrinking together take 0.6 s.
constexpr float kPulseSeconds = 0.3f;

}  // namespace

EGComponent* EGComponent::create(std::string value, std::string icon_frame, std::string title) {
    auto* tile = new (std::nothrow) EGComponent();
    return engine::handOver(tile, tile && tile->init(value, icon_frame, title));
}

bool EGComponent::init(const std::string& value, const std::string& icon_frame,
                       const std::string& title) {
    if (!engine::Node::init()) return false;
    const float width = ui_utils::visible_width();
    setContentSize({kWidthShare * width, kHeightShare * width});
    const engine::Size& area = getContentSize();

    if (auto* caption = ui_utils::create_regular_label(title, 30)) {
        caption->setTextColor(color::title_color());
        // Large enough to read on a phone (0.24 of the tile comes out under
        // 12 pixels at 720 high), never wider than the tile.
        caption->setName(kTitleName);
        ui_utils::scale_to_height(caption, kTitleHeight * area.height);
        if (ui_utils::scaled_size(caption).width > area.width) {
            ui_utils::scale_to_width(caption, area.width);
        }
        ui_utils::place(caption, ui_utils::kAnchorCenter, 0.5f, 0.8f, area);
        addChild(caption);
    }
    icon = engine::Sprite::createWithSpriteFrameName(icon_frame);
    valueLabel = ui_utils::create_label(value, 40);
    // Both are used unchecked by placePair and updateValue, so a tile without either is refused
    // here. A missing title is tolerated.
    if (!icon || !valueLabel) return false;
    icon->setName("unitIcon");
    ui_utils::scale_to_height(icon, 0.45f * area.height);
    addChild(icon);
    valueLabel->setName("unitLabel");
    valueLabel->setTextColor(color::bet_text());
    ui_utils::scale_to_height(valueLabel, kValueHeightShare * area.height);
    addChild(valueLabel);
    placePair();
    return true;
}

// The icon and the value at their places, then both moved right by half of
// what the tile has left beside them.
void EGComponent::placePair() {
    // Both nodes go back to their fixed places before anything is measured, so repeated calls do
    // not add one shift to another.
    const engine::Size& area = getContentSize();
    ui_utils::place(icon, ui_utils::kAnchorCenter, kIconX, kPairY, area);
    ui_utils::place(valueLabel, ui_utils::kAnchorMiddleLeft, kValueX, kPairY, area);
    const float left = icon->getBoundingBox().getMinX();
    const float right = valueLabel->getBoundingBox().getMaxX();
    const engine::Vec2 shift((area.width - (right - left)) / 2, 0);
    icon->setPosition(icon->getPosition() + shift);
    valueLabel->setPosition(valueLabel->getPosition() + shift);
}

void EGComponent::updateValue(std::string value) {
    valueLabel->setString(value);
    // A pulse cut short can leave the label enlarged. Setting its height again restores the
    // resting scale that ScaleBy multiplies, so quick updates do not make it grow step by step.
    valueLabel->stopAllActionsByTag(kPulseTag);
    ui_utils::scale_to_height(valueLabel, kValueHeightShare * getContentSize().height);
    auto* grow = engine::ScaleBy::create(kPulseSeconds, kPulseScale);
    auto* pulse = engine::Sequence::create(grow, grow->reverse());
    pulse->setTag(kPulseTag);
    valueLabel->runAction(pulse);
    placePair();
}
