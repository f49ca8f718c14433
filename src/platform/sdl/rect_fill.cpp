#include "platform/sdl/rect_fill.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Far beyond any output, yet safe to turn into an int.
constexpr float kFarPixel = 1e7f;

// The first pixel column (or row) a triangle edge at `edge` covers.
int firstCovered(float edge, TriangleCoverage coverage) {
    const float e = std::clamp(edge, -kFarPixel, kFarPixel);
    if (coverage == TriangleCoverage::TruncatedCorners) return static_cast<int>(e);
    // Pixel i is inside when its centre i + 0.5 is at or after the edge.
    return static_cast<int>(std::ceil(e - 0.5f));
}

}  // namespace

std::optional<RectFill> asRectFill(const Vertex2D* v, int vertexCount, const int* indices,
                                   int indexCount, TriangleCoverage coverage) {
    // The quad as the engine sends it: corners 0-1-2-3 around, cut along 0-2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (!v || !indices || vertexCount != 4 || indexCount != 6 ||
        !std::equal(indices, indices + 6, kQuad)) {
        return std::nullopt;
    }
    for (int i = 1; i < 4; ++i) {
        if (!(v[i].color == v[0].color)) return std::nullopt;
    }
    // Upright whichever corner comes first: two x values and two y values,
    // each edge along one axis. Exact equality: a fraction off and the
    // triangles cover other pixels than a rectangle would.
    const bool alongX =
        v[0].y == v[1].y && v[2].y == v[3].y && v[1].x == v[2].x && v[3].x == v[0].x;
    const bool alongY =
        v[0].x == v[1].x && v[2].x == v[3].x && v[1].y == v[2].y && v[3].y == v[0].y;
    if (!alongX && !alongY) return std::nullopt;
    const float minX = std::min({v[0].x, v[1].x, v[2].x}),
                maxX = std::max({v[0].x, v[1].x, v[2].x});
    const float minY = std::min({v[0].y, v[1].y, v[2].y}),
                maxY = std::max({v[0].y, v[1].y, v[2].y});
    const int left = firstCovered(minX, coverage), right = firstCovered(maxX, coverage);
    const int top = firstCovered(minY, coverage), bottom = firstCovered(maxY, coverage);
    RectFill fill{{left, top, right - left, bottom - top}, v[0].color};
    if (fill.rect.width <= 0 || fill.rect.height <= 0) return std::nullopt;
    return fill;
}

}  // namespace engine::sdl
