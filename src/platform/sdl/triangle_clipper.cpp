/*
 * Cuts a list of triangles to a pixel rectangle, leaving a new indexed list in vertices_ and
 * indices_ that replaces the previous call's result. Each triangle is trimmed against the four
 * edges in turn, with polygon_ and next_ swapping roles as input and output. Whatever remains is
 * appended as a fan of triangles.
 */
#include "platform/sdl/triangle_clipper.h"

#include <cmath>

namespace engine::sdl {

namespace {

// With t from 0 to 1 the result stays between a and b, so the cast cannot overflow; 0 and 255 at
// 0.5 give 128.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

Vertex2D lerp(const Vertex2D& a, const Vertex2D& b, float t) {
    Vertex2D v;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    v.color = Color4B{mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t),
                      mix(a.color.b, b.color.b, t), mix(a.color.a, b.color.a, t)};
    return v;
}

// One edge of the rectangle: keeps the side where `distance` is >= 0.
template <typename Distance>
void clipAgainst(const std::vector<Vertex2D>& in, std::vector<Vertex2D>& out, Distance distance) {
    // `in` and `out` must be different vectors, since this would otherwise empty the input.
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const Vertex2D& current = in[i];
        const Vertex2D& following = in[(i + 1) % in.size()];
        const float dc = distance(current);
        const float df = distance(following);
        if (dc >= 0) out.push_back(current);
        // The signs differ here, so the divisor is never zero: dc = 3 and df = -1 give t = 0.75.
        if ((dc >= 0) != (df >= 0)) out.push_back(lerp(current, following, dc / (dc - df)));
    }
}

}  // namespace

void TriangleClipper::clip(const Vertex2D* vertices, int vertexCount, const int* indices,
                           int indexCount, const PixelRect& rect) {
    vertices_.clear();
    indices_.clear();
    const int corners = indices ? indexCount : vertexCount;
    // Leftover corners that make no full triangle are dropped: 7 corners give two triangles.
    for (int i = 0; i + 2 < corners; i += 3) {
        const int a = indices ? indices[i] : i;
        const int b = indices ? indices[i + 1] : i + 1;
        const int c = indices ? indices[i + 2] : i + 2;
        clipTriangle(vertices[a], vertices[b], vertices[c], rect);
    }
}

void TriangleClipper::clipTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c,
                                   const PixelRect& rect) {
    const auto left = static_cast<float>(rect.x);
    const auto top = static_cast<float>(rect.y);
    const auto right = static_cast<float>(rect.x + rect.width);
    const auto bottom = static_cast<float>(rect.y + rect.height);
    polygon_.assign({a, b, c});
    clipAgainst(polygon_, next_, [left](const Vertex2D& v) { return v.x - left; });
    clipAgainst(next_, polygon_, [right](const Vertex2D& v) { return right - v.x; });
    clipAgainst(polygon_, next_, [top](const Vertex2D& v) { return v.y - top; });
    clipAgainst(next_, polygon_, [bottom](const Vertex2D& v) { return bottom - v.y; });
    if (polygon_.size() < 3) return;
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon_.begin(), polygon_.end());
    // Clipping keeps the polygon convex, so a fan from its first corner covers it: five corners
    // give (0,1,2), (0,2,3) and (0,3,4), each shifted by `first`.
    for (int k = 1; k + 1 < static_cast<int>(polygon_.size()); ++k) {
        indices_.insert(indices_.end(), {first, first + k, first + k + 1});
    }
}

}  // namespace engine::sdl
