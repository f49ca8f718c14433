#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"

namespace engine {

class Action;
class RenderQueue;
class Scene;
class Touch;

// Camera groups. A node is drawn by every camera whose flag is set in the
// node's camera mask.
enum class CameraFlag : unsigned short {
    DEFAULT = 1,
    USER1 = 1 << 1,
    USER2 = 1 << 2,
    USER3 = 1 << 3,
    USER4 = 1 << 4,
    USER5 = 1 << 5,
    USER6 = 1 << 6,
    USER7 = 1 << 7,
    USER8 = 1 << 8,
};

// The base of the scene graph.
//
// Geometry: the position is in the parent's space and marks the anchor
// point, a fraction (0..1) of the content size; 2D rotation is in degrees
// clockwise; the 3D rotation (x, y, z) turns each axis counter-clockwise seen
// from its positive end, x first, then y, then z. Drawing order: children with
// a negative local z-order, the node itself, then the others, each group in
// local z-order and then in the order they were added; the global z-order
// overrides all of that within one camera's pass (a node that never set one
// has its parent's). Cameras draw one pass after another (see Scene).
//
// Lifecycle: create -> addChild (enter when the parent runs) -> removal
// (exit, and cleanup: actions, schedules and touch listeners stop) -> freed
// when the last reference goes.
class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();

    // --- hierarchy -------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // The scene this node belongs to, or null while it is not in one.
    Scene* getScene() const;
    // Cleanup stops the node's actions, schedules and touch listeners, and
    // those of its descendants.
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);

    // --- identity --------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- geometry --------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionZ(float z);
    float getPositionZ() const { return positionZ_; }
    void setPosition3D(const Vec3& position);
    Vec3 getPosition3D() const { return {position_.x, position_.y, positionZ_}; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position marks the bottom-left corner whatever the
    // anchor (scenes and layers); rotation and scale still pivot on the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale);  // x, y and z
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale);
    void setScaleY(float scale);
    void setScaleZ(float scale);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    float getScaleZ() const { return scaleZ_; }

    void setRotation(float degreesClockwise);
    float getRotation() const { return -rotation3D_.z; }
    void setRotation3D(const Vec3& degrees);
    const Vec3& getRotation3D() const { return rotation3D_; }

    // The content rectangle in the parent's space (the smallest upright
    // rectangle around it after scale and rotation).
    virtual Rect getBoundingBox() const;

    Mat4 getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // --- drawing order ---------------------------------------------------
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    // A node whose global z-order was never set has its parent's, so a panel
    // raised above the table is raised with everything on it.
    virtual void setGlobalZOrder(float z);
    float getGlobalZOrder() const;
    // A node whose mask was never set takes its parent's mask when it is
    // added (and hands it on to its own children that were never set), so a
    // popup added to a screen after the screen chose its camera is drawn by
    // that camera, above what the screen set up first.
    void setCameraMask(unsigned short mask, bool applyChildren = true);
    void setCameraMask(CameraFlag flag, bool applyChildren = true) {
        setCameraMask(static_cast<unsigned short>(flag), applyChildren);
    }
    unsigned short getCameraMask() const { return cameraMask_; }

    // --- appearance ------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    // With cascading, children multiply their own opacity or colour by this
    // node's displayed one.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;
    // Both together, as vertices carry them.
    Color4B getDisplayedColor4B() const;

    // --- lifecycle -------------------------------------------------------
    // Overrides must call the base first (onEnter) or last (onExit).
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions, schedules and touch listeners of this node and its
    // descendants.
    virtual void cleanup();
    // Suspends this node's actions, schedules and listeners (not its
    // children's); a node that leaves the running scene is paused too.
    void pause();
    void resume();
    bool isPaused() const { return paused_ || !running_; }

    // --- actions ---------------------------------------------------------
    // Starts the action on this node; returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- schedules -------------------------------------------------------
    // The callback receives the seconds since its previous call. interval 0
    // runs it every frame; repeat counts the calls after the first (-1 for
    // ever); delay postpones the first call. A new schedule with the same key
    // replaces the old one.
    using ScheduleCallback = std::function<void(float)>;
    void schedule(ScheduleCallback callback, float interval, const std::string& key);
    void schedule(ScheduleCallback callback, float interval, int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(ScheduleCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // --- drawing ---------------------------------------------------------
    // Visits the subtree for one camera; overrides (clipping) wrap the base.
    virtual void visit(RenderQueue& queue, const Mat4& parentTransform);
    // Adds this node's own draw commands; nothing for a plain node.
    virtual void draw(RenderQueue& queue, const Mat4& transform);

    // Children in drawing order (local z-order, then order of arrival).
    void sortAllChildren();
    // A node whose change alters how every other node is drawn (a camera, a
    // light): any change of it, or of what holds it, redraws the whole
    // picture.
    virtual bool shapesWholePicture() const { return false; }

  protected:
    Node();
    ~Node() override;

    // Tells the director that where this node and its descendants draw, or
    // what they show, changed: the next frame draws again where they were
    // and where they are.
    void invalidate() const;
    // Tells it only how this node looks changed (its opacity or colour, and
    // through cascading its children's), not its descendants' own places.
    void invalidateLook() const;
    // The root of a running tree is a scene; this lets a node find its scene
    // without knowing the scene's type.
    virtual Scene* asScene() { return nullptr; }

  private:
    void insertChild(Node* child, int localZOrder);
    void inheritCameraMask(unsigned short mask);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    std::uint8_t inheritedOpacity() const;
    Color3B inheritedColor() const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // each holds one reference
    bool childrenSorted_ = true;
    unsigned orderOfArrival_ = 0;

    int tag_ = kInvalidTag;
    std::string name_;

    Vec2 position_;
    float positionZ_ = 0;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, scaleZ_ = 1;
    Vec3 rotation3D_;

    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    bool globalZOrderChosen_ = false;
    unsigned short cameraMask_ = 1;
    bool cameraMaskChosen_ = false;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool paused_ = false;
};

}  // namespace engine
