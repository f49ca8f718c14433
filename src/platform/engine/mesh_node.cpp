/*
 * Places a shared mesh in the node tree, with an optional texture. init() fetches the mesh through
 * MeshCache and the texture through TextureCache; draw() passes both to the render queue with the
 * node's displayed colour. The mesh pointer may be null, so each method that uses it checks first.
 */
#include "platform/engine/mesh_node.h"

#include <algorithm>

#include "platform/engine/render_queue.h"
#include "platform/engine/texture_cache.h"

namespace engine {

MeshNode* MeshNode::create(const std::string& meshFile) {
    return create(meshFile, "");
}

MeshNode* MeshNode::create(const std::string& meshFile, const std::string& textureFile) {
    auto* node = new (std::nothrow) MeshNode();
    return handOver(node, node && node->init(meshFile, textureFile));
}

bool MeshNode::init(const std::string& meshFile, const std::string& textureFile) {
    // A missing mesh leaves a node that draws nothing, so a screen that
    // shows it still builds.
    mesh_ = MeshCache::getInstance().getMesh(meshFile);
    if (!textureFile.empty()) setTexture(textureFile);
    return true;
}

void MeshNode::setTexture(const std::string& textureFile) {
    texture_ = TextureCache::getInstance().addImage(textureFile);
    invalidate();
}

// Transforms all eight corners of the mesh's bounds and takes the extremes in x and y, as a
// rotation can make any of them outermost. For a turned mesh the result may be larger than its
// visible outline.
Rect MeshNode::getBoundingBox() const {
    if (!mesh_) return Node::getBoundingBox();
    const Mat4 transform = getNodeToParentTransform();
    const Vec3& lo = mesh_->boundsMin;
    const Vec3& hi = mesh_->boundsMax;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the counter choose low or high per axis: corner 5 is binary 101, so high x,
        // low y, high z.
        const Vec3 p = transform.transformPoint(Vec3(
            (corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z));
        // The first corner sets the limits; comparing it with the initial zeros would pull the
        // parent's origin into the box.
        minX = corner == 0 ? p.x : std::min(minX, p.x);
        maxX = corner == 0 ? p.x : std::max(maxX, p.x);
        minY = corner == 0 ? p.y : std::min(minY, p.y);
        maxY = corner == 0 ? p.y : std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void MeshNode::draw(RenderQueue& queue, const Mat4& transform) {
    if (!mesh_) return;
    const Color4B color = getDisplayedColor4B();
    if (color.a == 0) return;
    queue.addMesh(texture_.get(), *mesh_, color, transform, getGlobalZOrder(), &projection_);
}

}  // namespace engine
