#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace engine {

// Shapes drawn in the node's own space, kept until clear().
class DrawNode : public Node {
  public:
    static DrawNode* create();

    // Filled from the first vertex as a fan (convex polygons, and sectors
    // that start at their centre), with an optional border.
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawSolidPoly(const Vec2* vertices, int count, const Color4F& fill) {
        drawPolygon(vertices, count, fill, 0, fill);
    }
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, int segments, const Color4F& color);
    // A line one design unit wide.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // A line of the given half width.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear();

    void draw(RenderQueue& queue, const Mat4& transform) override;

  protected:
    DrawNode() = default;

  private:
    struct Triangle {
        Vec2 a, b, c;
        Color4B color;
    };
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color);
    std::vector<Triangle> triangles_;
};

}  // namespace engine
