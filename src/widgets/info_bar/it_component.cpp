/*
 * Sets an icon and a text side by side and then moves both by one shift, so that the pair sits in
 * the middle. The first positions fix only the distance between them. The shift is worked out from
 * the scaled widths, so it has to come after both children have their text, scale and position.
 */
#include "widgets/info_bar/it_component.h"

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"

namespace info_bar {

ITComponent* ITComponent::create(const std::string& icon, const std::string& text) {
    auto* created = new (std::nothrow) ITComponent();
    return engine::handOver(created, created && created->init(icon, text));
}

bool ITComponent::init(const std::string& icon, const std::string& text) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    setContentSize({0.4f * w, 0.1f * w});
    const engine::Size size = getContentSize();

    auto* unitIcon = engine::Sprite::createWithSpriteFrameName(icon);
    unitIcon->setName("unitIcon");
    ui_utils::place(unitIcon, ui_utils::kAnchorCenter, 0.125f, 0.5f, size);
    ui_utils::scale_to_height(unitIcon, 0.9f * size.height);
    addChild(unitIcon);

    auto* unitLabel = ui_utils::create_label(text, 40);
    unitLabel->setName("unitLabel");
    unitLabel->setAlignment(engine::TextHAlignment::LEFT);
    unitLabel->setTextColor(color::bet_text());
    ui_utils::place(unitLabel, ui_utils::kAnchorMiddleLeft, 0.25f, 0.5f, size);
    ui_utils::scale_to_height(unitLabel, 0.8f * size.height);
    addChild(unitLabel);

    // Centre the pair: the same margin left of the icon as right of the text.
    const float iconLeft = unitIcon->getPositionX() - ui_utils::scaled_size(unitIcon).width / 2;
    const float labelRight = unitLabel->getPositionX() + ui_utils::scaled_size(unitLabel).width;
    // In a width of 400, an icon from 5 and a text ending at 220 give (400 - 220 - 5) / 2 = 87.5,
    // which leaves 92.5 on both sides. A text too long for the bar gives a negative shift, and the
    // pair then sticks out equally left and right.
    const float shift = (size.width - labelRight - iconLeft) / 2;
    for (engine::Node* child :
         {static_cast<engine::Node*>(unitIcon), static_cast<engine::Node*>(unitLabel)}) {
        child->setPositionX(child->getPositionX() + shift);
    }
    return true;
}

}  // namespace info_bar
