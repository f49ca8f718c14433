/*
 * Breaks each shape down into coloured triangles in triangles_, which persist from frame to frame
 * until clear() empties them. Polygons, circles, dots, lines and rectangles all end in
 * addTriangle, so it is the single place where geometry enters the list. draw() leaves that list
 * untouched and builds fresh vertex and index arrays from it, applying the node's current tint and
 * opacity, so a colour change on the node needs no shape to be drawn again.
 */
#include "platform/engine/draw_node.h"

#include <cmath>
#include <numbers>

#include "platform/engine/render_queue.h"

namespace engine {

namespace {

// Segments of a round dot: smooth enough at any size the screens use.
constexpr int kDotSegments = 48;

}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new (std::nothrow) DrawNode();
    // The nothrow new yields null when memory runs out, so init() is reached only through the null
    // test.
    return handOver(node, node && node->init());
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color) {
    // The colour is reduced to bytes here, which clamps components outside 0..1.
    triangles_.push_back({a, b, c, color.toColor4B()});
    invalidate();
}

// A fan over n vertices gives n - 2 triangles and each border edge adds two: a bordered square
// stores 2 + 4 * 2 = 10. The border comes after the fill in the list.
void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!vertices || count < 3) return;
    if (fill.a > 0) {
        for (int i = 1; i + 1 < count; ++i)
            addTriangle(vertices[0], vertices[i], vertices[i + 1], fill);
    }
    if (borderWidth > 0 && border.a > 0) {
        for (int i = 0; i < count; ++i) {
            // drawSegment takes a half width, so the border straddles the edge: a width of 4
            // reaches 2 units to either side. The modulo joins the last vertex back to the first.
            drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth / 2, border);
        }
    }
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, int segments,
                               const Color4F& color) {
    if (radius <= 0 || segments < 3) return;
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments));
    // Points start to the right of the centre and run counter-clockwise; with 4 segments they lie
    // at 0, 90, 180 and 270 degrees. The first point is not repeated, because the fan closes by
    // itself.
    for (int i = 0; i < segments; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(centre.x + radius * std::cos(angle),
                            centre.y + radius * std::sin(angle));
    }
    drawSolidPoly(points.data(), segments, color);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    drawSolidCircle(centre, radius, kDotSegments, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, 0.5f, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    const Vec2 along = to - from;
    const float length = along.length();
    // A zero length would divide by zero below, so coinciding end points draw nothing.
    if (length <= 0 || radius <= 0) return;
    // The perpendicular, scaled to the half width: from (0,0) to (10,0) with radius 0.5, (0,10) *
    // 0.05 gives (0,0.5).
    const Vec2 side = Vec2(-along.y, along.x) * (radius / length);
    addTriangle(from + side, from - side, to - side, color);
    addTriangle(from + side, to - side, to + side, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // The second argument is the opposite corner, not a size. Only the outline is drawn, as four
    // separate lines.
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination,
                             Vec2(origin.x, destination.y)};
    for (int i = 0; i < 4; ++i) drawLine(corners[i], corners[(i + 1) % 4], color);
}

void DrawNode::clear() {
    triangles_.clear();
    invalidate();
}

void DrawNode::draw(RenderQueue& queue, const Mat4& transform) {
    if (triangles_.empty()) return;
    const std::uint8_t opacity = getDisplayedOpacity();
    const Color3B tint = getDisplayedColor();
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(triangles_.size() * 3);
    indices.reserve(triangles_.size() * 3);
    for (const Triangle& t : triangles_) {
        // Integer scaling where 255 means unchanged and fractions are cut off: 200 tinted by 128
        // gives 25600 / 255 = 100.
        const Color4B c{static_cast<std::uint8_t>(t.color.r * tint.r / 255),
                        static_cast<std::uint8_t>(t.color.g * tint.g / 255),
                        static_cast<std::uint8_t>(t.color.b * tint.b / 255),
                        static_cast<std::uint8_t>(t.color.a * opacity / 255)};
        for (Vec2 p : {t.a, t.b, t.c}) {
            // The index is read before the push, so it names the vertex about to be added.
            // Triangles share no vertices.
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back({Vec3(p.x, p.y, 0), c, 0, 0});
        }
    }
    queue.addTriangles(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()), transform, getGlobalZOrder());
}

}  // namespace engine
