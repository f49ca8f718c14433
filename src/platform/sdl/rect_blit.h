#pragma once

#include <optional>

#include "platform/engine/render_backend.h"

namespace engine::sdl {

// A textured quad that is a plain (possibly rotated, flipped or scaled)
// rectangle cut from whole texels of its texture, so SDL can copy it as
// one blit instead of rasterising two triangles. Software rendering blits
// many times faster and filters the picture when it is scaled.
struct RectBlit {
    int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;  // texels
    float centerX = 0, centerY = 0;                       // output pixels
    float width = 0, height = 0;
    float angle = 0;  // degrees clockwise on screen
    bool flipHorizontal = false;
    bool flipVertical = false;
    Color4B color;
};

// The blit that draws the same pixels as the triangles, or nothing when
// they are not such a rectangle (a mesh, a tilted 3D quad, a fraction of a
// texel, mixed vertex colours).
std::optional<RectBlit> asRectBlit(const Vertex2D* vertices, int vertexCount, const int* indices,
                                   int indexCount, int textureWidth, int textureHeight);

}  // namespace engine::sdl
