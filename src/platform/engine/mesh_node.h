#pragma once

#include <memory>
#include <string>

#include "platform/engine/mesh.h"
#include "platform/engine/mesh_projection.h"
#include "platform/engine/node.h"
#include "platform/engine/render_backend.h"

namespace engine {

// A textured 3D mesh, centred on the node's position (the mesh's own
// origin), lit by the scene's directional lights and tinted by the node's
// colour. A missing mesh or texture logs one line; the node then draws
// nothing (or untextured).
class MeshNode : public Node {
  public:
    static MeshNode* create(const std::string& meshFile);
    static MeshNode* create(const std::string& meshFile, const std::string& textureFile);

    using Node::init;
    bool init(const std::string& meshFile, const std::string& textureFile);

    void setTexture(const std::string& textureFile);
    void setTexture(const TexturePtr& texture) {
        texture_ = texture;
        invalidate();
    }
    const TexturePtr& getTexture() const { return texture_; }
    const std::shared_ptr<const Mesh>& getMesh() const { return mesh_; }

    // The mesh's box after this node's scale and rotation, in the parent's
    // space (x and y).
    Rect getBoundingBox() const override;

    void draw(RenderQueue& queue, const Mat4& transform) override;

  protected:
    MeshNode() = default;

  private:
    std::shared_ptr<const Mesh> mesh_;
    TexturePtr texture_;
    MeshProjection projection_;
};

}  // namespace engine
