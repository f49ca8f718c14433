#pragma once

#include <optional>

#include "platform/engine/render_backend.h"

namespace engine::sdl {

// Which output pixels a renderer's triangles cover. SDL's software renderer
// cuts every vertex position down to whole pixels first; the others cover
// the pixels whose centres lie inside.
enum class TriangleCoverage { TruncatedCorners, PixelCentres };

// A one-colour upright rectangle, filled in place of rasterising two
// triangles: the pixels the triangles cover, and their colour.
struct RectFill {
    PixelRect rect;
    Color4B color;
};

// The fill that sets the same pixels as the untextured triangles, or nothing
// when they are not such a rectangle (turned, tilted, shaded, a mesh).
std::optional<RectFill> asRectFill(const Vertex2D* vertices, int vertexCount, const int* indices,
                                   int indexCount, TriangleCoverage coverage);

}  // namespace engine::sdl
