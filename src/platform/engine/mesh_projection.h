#pragma once

#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/render_backend.h"

namespace engine {

struct Mesh;

// What the render queue made of one node's mesh in the last frame (its
// faces projected, culled, lit and sorted back to front) together with
// everything that result depends on. On a board of thirty checkers most
// stand still in any frame; their triangles are handed over again without
// projecting a vertex.
class MeshProjection {
  public:
    struct Light {
        Vec3 direction;
        Color3B color;
        float intensity = 0;
        float ambient = 0;
        bool operator==(const Light&) const = default;
    };
    struct Inputs {
        const Mesh* mesh = nullptr;
        Mat4 transform;
        Mat4 viewProjection;
        Mat4 view;
        Rect viewport;
        Color4B color;
        std::vector<Light> lights;
    };

    // Whether the kept triangles were made from exactly these inputs.
    bool madeFrom(const Inputs& inputs) const;
    void keep(Inputs inputs, const std::vector<Vertex2D>& vertices, float depth);

    const std::vector<Vertex2D>& vertices() const { return vertices_; }
    // View-space z of the mesh's centre.
    float depth() const { return depth_; }

  private:
    bool kept_ = false;
    Inputs inputs_;
    std::vector<Vertex2D> vertices_;
    float depth_ = 0;
};

}  // namespace engine
