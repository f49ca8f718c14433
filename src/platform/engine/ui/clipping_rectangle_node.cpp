/*
 * Limits drawing and touches to one rectangle given in the node's own space. Drawing brackets the
 * subtree with a clip on the render queue, while touch tests walk up the parents and ask each
 * clipping node on the way.
 */
#include "platform/engine/ui/clipping_rectangle_node.h"

#include "platform/engine/render_queue.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() {
    auto* node = new (std::nothrow) ClippingRectangleNode();
    return handOver(node, node && node->init());
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    auto* node = new (std::nothrow) ClippingRectangleNode();
    return handOver(node, node && node->init(clippingRegion));
}

bool ClippingRectangleNode::init() {
    return Node::init();
}

bool ClippingRectangleNode::init(const Rect& clippingRegion) {
    if (!init()) return false;
    region_ = clippingRegion;
    return true;
}

bool ClippingRectangleNode::clipContains(const Vec2& worldPoint) const {
    return !enabled_ || region_.containsPoint(convertToNodeSpace(worldPoint));
}

bool ClippingRectangleNode::isPointVisible(const Node* node, const Vec2& worldPoint) {
    // The walk starts at the parent, so a clipping node's region does not limit the node itself.
    for (const Node* above = node->getParent(); above; above = above->getParent()) {
        const auto* clip = dynamic_cast<const ClippingRectangleNode*>(above);
        if (clip && !clip->clipContains(worldPoint)) return false;
    }
    return true;
}

void ClippingRectangleNode::visit(RenderQueue& queue, const Mat4& parentTransform) {
    if (!enabled_ || !isVisible()) {
        Node::visit(queue, parentTransform);
        return;
    }
    // The region is pushed with the node's full transform, so it moves and scales with the node.
    // Each push needs its pop after the subtree, or the clip would spill over to whatever is drawn
    // next.
    queue.pushClip(region_, parentTransform * getNodeToParentTransform());
    Node::visit(queue, parentTransform);
    queue.popClip();
}

}  // namespace engine
