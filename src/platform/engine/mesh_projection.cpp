#include "platform/engine/mesh_projection.h"

#include <cstring>
#include <utility>

namespace engine {

namespace {

// Bit for bit: a matrix that differs in any way, however slightly, makes
// new triangles.
bool same(const Mat4& a, const Mat4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

}  // namespace

bool MeshProjection::madeFrom(const Inputs& inputs) const {
    return kept_ && inputs_.mesh == inputs.mesh && same(inputs_.transform, inputs.transform) &&
           same(inputs_.viewProjection, inputs.viewProjection) && same(inputs_.view, inputs.view) &&
           inputs_.viewport == inputs.viewport && inputs_.color == inputs.color &&
           inputs_.lights == inputs.lights;
}

void MeshProjection::keep(Inputs inputs, const std::vector<Vertex2D>& vertices, float depth) {
    inputs_ = std::move(inputs);
    vertices_ = vertices;
    depth_ = depth;
    kept_ = true;
}

}  // namespace engine
