/*
 * Draws a triangle inside a button that has no picture, so the button's size is set by hand.
 */
#include "widgets/screen_kit/page_arrow.h"

#include "platform/engine/draw_node.h"
#include "platform/engine/ui/button.h"
#include "widgets/fit.h"

namespace screen_kit {

namespace {

constexpr engine::Color4F kGold{0.97f, 0.79f, 0.28f, 1.0f};

}  // namespace

engine::Button* create_page_arrow(const char* name, bool pointsRight, float side) {
    auto* button = engine::Button::create();
    button->setName(name);
    button->setContentSize({side, side});
    auto* arrow = engine::DrawNode::create();
    // With a side of 100, the right arrow has its tip at (100, 50) and its base at x 15, from y 10
    // to 90; the left one mirrors this, with its tip at x 0 and its base at x 85.
    const float tipX = pointsRight ? side : 0;
    const float baseX = pointsRight ? 0.15f * side : 0.85f * side;
    const engine::Vec2 corners[3] = {{tipX, side / 2}, {baseX, 0.1f * side}, {baseX, 0.9f * side}};
    arrow->drawSolidPoly(corners, 3, kGold);
    button->addChild(arrow);
    button->setAnchorPoint(ui_utils::kAnchorCenter);
    return button;
}

}  // namespace screen_kit
