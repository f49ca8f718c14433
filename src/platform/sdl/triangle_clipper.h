#pragma once

#include <vector>

#include "platform/engine/render_backend.h"

namespace engine::sdl {

// Cuts triangles to a rectangle on the CPU, interpolating position, texture
// coordinates and colour at the cuts. SDL 2.26's software renderer drops a
// textured triangle entirely when it sticks out of the clip rectangle, so
// clipped drawing hands it only geometry that lies inside.
class TriangleClipper {
  public:
    // Replaces the output with the parts of the triangles inside `rect`;
    // `indices` may be null (the vertices then form triangles in order).
    void clip(const Vertex2D* vertices, int vertexCount, const int* indices, int indexCount,
              const PixelRect& rect);

    const std::vector<Vertex2D>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

  private:
    void clipTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c,
                      const PixelRect& rect);

    std::vector<Vertex2D> vertices_;
    std::vector<int> indices_;
    std::vector<Vertex2D> polygon_;
    std::vector<Vertex2D> next_;
};

}  // namespace engine::sdl
