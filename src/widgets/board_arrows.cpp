/*
 * Builds the arrow from a segment and a triangle, both laid out along the unit vector between the
 * two ends and its perpendicular.
 */
#include "widgets/board_arrows.h"

#include <cmath>

#include "platform/engine/draw_node.h"

namespace board_arrows {

void draw(engine::DrawNode* node, engine::Vec2 from, engine::Vec2 to, float halfWidth, float head,
          const engine::Color4F& colour) {
    const engine::Vec2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Coinciding ends give no direction, and the divisions below would divide by zero.
    if (length <= 0) return;
    const engine::Vec2 unit{along.x / length, along.y / length};
    const engine::Vec2 across{-unit.y, unit.x};
    const engine::Vec2 base = to - engine::Vec2{unit.x * head, unit.y * head};
    node->drawSegment(from, base, halfWidth, colour);
    // The corners lie 0.6 of `head` either side of `base`: a head 10 long is 12 wide.
    const engine::Vec2 tip[3] = {
        to, base + engine::Vec2{across.x * head * 0.6f, across.y * head * 0.6f},
        base - engine::Vec2{across.x * head * 0.6f, across.y * head * 0.6f}};
    node->drawSolidPoly(tip, 3, colour);
}

}  // namespace board_arrows
