#pragma once

#include "platform/engine/node.h"

namespace engine {

// Shows its children only inside a rectangle of its own space. Touches
// follow what is shown: a widget under a clipping node takes a touch only
// where it is visible (see isPointVisible).
class ClippingRectangleNode : public Node {
  public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    bool init() override;
    bool init(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { region_ = region; }
    const Rect& getClippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    // True when the world point lies inside the region (or clipping is off).
    bool clipContains(const Vec2& worldPoint) const;

    // True when no enabled clipping node above `node` hides the world point.
    static bool isPointVisible(const Node* node, const Vec2& worldPoint);

    void visit(RenderQueue& queue, const Mat4& parentTransform) override;

  protected:
    ClippingRectangleNode() = default;

  private:
    Rect region_;
    bool enabled_ = true;
};

}  // namespace engine
