/*
 * Turns a sector into one polygon, the centre followed by points along the arc, and hands it to
 * the draw node in a single call.
 */
#include "economy/statistics/draw_stuff.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/draw_node.h"

namespace drawstuff {

void drawSector(engine::DrawNode* node, const engine::Vec2& centre, float radius, float angle,
                const engine::Color4F& fill, float borderWidth, const engine::Color4F& border,
                int segments) {
    if (!node || segments < 1) return;
    std::vector<engine::Vec2> points;
    points.reserve(static_cast<std::size_t>(segments) + 2);
    points.push_back(centre);
    constexpr float kDegree = std::numbers::pi_v<float> / 180;
    for (int i = 0; i <= segments; ++i) {
        // The 90 moves the start to straight up: with angle 180 and 360 segments, i = 180 gives 90
        // + 90 = 180 degrees, the leftmost point.
        const float at =
            (90 + angle * static_cast<float>(i) / static_cast<float>(segments)) * kDegree;
        points.emplace_back(centre.x + radius * std::cos(at), centre.y + radius * std::sin(at));
    }
    node->drawPolygon(points.data(), static_cast<int>(points.size()), fill, borderWidth, border);
}

}  // namespace drawstuff
