/*
 * Builds the tree of drawable nodes and walks it to produce one camera's drawing. Each node holds
 * one reference to each child and a plain pointer back to its parent; transforms, colour, opacity
 * and global z-order are worked out on request by climbing those pointers, with no cached result.
 * Setters store a value and then ask for a redraw of the nodes it affects. Actions, schedules and
 * listeners live in shared managers keyed by the node's address, so entering, leaving and
 * destruction must keep these managers in step with the node.
 */
#include "platform/engine/node.h"

#include <algorithm>

#include "platform/engine/action.h"
#include "platform/engine/action_manager.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/redraw.h"
#include "platform/engine/render_queue.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/touch.h"
#include "platform/services/log.h"

namespace engine {

namespace {

// One counter for all nodes: each insertion takes the next number, which settles the order of
// siblings with equal local z-order.
unsigned g_nextArrival = 0;

}  // namespace

// The nothrow allocation gives null instead of throwing, and the && then keeps init() from being
// called on it.
Node* Node::create() {
    auto* node = new (std::nothrow) Node();
    return handOver(node, node && node->init());
}

Node::Node() = default;

// Children are only unlinked and released, without onExit() or cleanup(). A child that someone
// else still references lives on as the root of its own tree, so its parent_ must not keep
// pointing here. The managers must forget this address before the memory goes.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    ActionManager::getInstance().removeAllActionsFromTarget(this);
    Scheduler::getInstance().unscheduleAllForTarget(this);
    EventDispatcher::getInstance().removeEventListenersForTarget(this);
    forgetNodeToRedraw(this);
}

bool Node::init() {
    return true;
}

namespace {

// Names the node and, as far as `descend` says, its descendants; false
// when one of them shapes the whole picture, which is then asked for.
template <typename Descend>
bool nameForRedraw(const Node* node, Descend descend) {
    // A false result passes up through every level of the recursion and ends the walk at once,
    // because a whole redraw already covers the nodes not yet named.
    if (node->shapesWholePicture()) {
        requestRedraw();
        return false;
    }
    requestRedrawOf(node);
    if (!descend(node)) return true;
    for (const Node* child : node->getChildren()) {
        if (!nameForRedraw(child, descend)) return false;
    }
    return true;
}

}  // namespace

// Always descends the full subtree, since a moved or resized node carries its descendants with it.
void Node::invalidate() const {
    if (isWholeRedrawRequested()) return;
    nameForRedraw(this, [](const Node*) { return true; });
}

// The cascade test is put to each node in turn, so the walk goes no deeper than a node that
// cascades neither opacity nor colour: below it nothing looks different.
void Node::invalidateLook() const {
    if (isWholeRedrawRequested()) return;
    nameForRedraw(this, [](const Node* node) {
        return node->isCascadeOpacityEnabled() || node->isCascadeColorEnabled();
    });
}

// --- hierarchy ---------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("addChild: no node to add");
        return;
    }
    if (child->parent_) {
        log("addChild: the node already has a parent");
        return;
    }
    // Starting at this node also refuses adding a node to itself. A cycle would make every climb
    // along parent_, such as getScene(), run for ever.
    for (const Node* above = this; above; above = above->parent_) {
        if (above == child) {
            log("addChild: a node cannot hold its own ancestor");
            return;
        }
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent will be refused below, so its tag is left as it was.
    if (child && !child->parent_) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->parent_) child->setName(name);
    addChild(child, localZOrder);
}

// The retain() is paired with the release() in detachChild() or the destructor. The link, z-order
// and camera mask are in place before invalidate() and onEnter(), so both see the child where it
// will be drawn. If this node is not running, the child enters later, from this node's own
// onEnter().
void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = g_nextArrival++;
    children_.push_back(child);
    childrenSorted_ = false;
    child->inheritCameraMask(cameraMask_);
    child->invalidate();
    if (running_) child->onEnter();
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes carry kInvalidTag, so searching for it would return an arbitrary untagged
    // child.
    if (tag == kInvalidTag) return nullptr;
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

// Climbs to the root and asks it; an ordinary node answers null, which is how a detached tree
// reports that it has no scene.
Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return const_cast<Node*>(root)->asScene();
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanupToo) {
    if (parent_) parent_->removeChild(this, cleanupToo);
}

void Node::removeChild(Node* child, bool cleanupToo) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanupToo);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanupToo) {
    // Keep the child alive through its exit, whatever its callbacks do.
    RefPtr<Node> keep(child);
    // Asked for while the child is still linked, so that the walk can name it and its descendants
    // before they leave the tree.
    child->invalidate();
    // Erased before any callback runs, because a callback may change children_ and make the index
    // stale. The child's parent_ stays set until after onExit() and cleanup(), so those can still
    // reach the parent.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->running_) child->onExit();
    if (cleanupToo) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanupToo) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanupToo);
}

void Node::removeChildByName(const std::string& name, bool cleanupToo) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanupToo);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

// Reads the list afresh on each turn, so callbacks may remove siblings meanwhile. Taking from the
// back means that erasing shifts no other entries.
void Node::removeAllChildrenWithCleanup(bool cleanupToo) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanupToo);
}

// --- geometry ------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    invalidate();
}

void Node::setPositionZ(float z) {
    positionZ_ = z;
    invalidate();
}

void Node::setPosition3D(const Vec3& position) {
    // z is stored first because the virtual setPosition() then asks for the redraw, which covers
    // all three coordinates.
    positionZ_ = position.z;
    setPosition(Vec2(position.x, position.y));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    invalidate();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    invalidate();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    invalidate();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scaleZ_ = scale;
    invalidate();
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    invalidate();
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    invalidate();
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    invalidate();
}

void Node::setScaleZ(float scale) {
    scaleZ_ = scale;
    invalidate();
}

void Node::setRotation(float degreesClockwise) {
    // The stored angle is counter-clockwise, hence the sign: setRotation(90) stores -90, and
    // getRotation() negates it back. The x and y rotations are kept.
    rotation3D_.z = -degreesClockwise;
    invalidate();
}

void Node::setRotation3D(const Vec3& degrees) {
    rotation3D_ = degrees;
    invalidate();
}

// The factors apply to a point from right to left: shift the anchor to the origin, scale, rotate,
// then move to the position. With size 100x50, anchor (0.5, 0.5), scale 2 and position (200, 100),
// the corner (0, 0) becomes (-50, -25), then (-100, -50), then (100, 50).
Mat4 Node::getNodeToParentTransform() const {
    // Anchor points use the content size as the node reports it (labels
    // measure their text on demand).
    const Size& size = getContentSize();
    const Vec2 anchorPoints(anchor_.x * size.width, anchor_.y * size.height);
    Vec3 translation(position_.x, position_.y, positionZ_);
    // Cancels the anchor shift made at the end: with anchor points (50, 25) and no scale or
    // rotation, the corner (0, 0) lands exactly on the position.
    if (ignoreAnchor_) translation = translation + Vec3(anchorPoints.x, anchorPoints.y, 0);
    Mat4 transform = Mat4::translation(translation);
    if (rotation3D_.x != 0 || rotation3D_.y != 0 || rotation3D_.z != 0) {
        transform = transform * Mat4::rotationEuler(rotation3D_);
    }
    if (scaleX_ != 1 || scaleY_ != 1 || scaleZ_ != 1) {
        transform = transform * Mat4::scaling(Vec3(scaleX_, scaleY_, scaleZ_));
    }
    if (anchorPoints.x != 0 || anchorPoints.y != 0) {
        transform = transform * Mat4::translation(Vec3(-anchorPoints.x, -anchorPoints.y, 0));
    }
    return transform;
}

// Each ancestor is multiplied on the left, so the node's own transform applies first and the
// root's last.
Mat4 Node::getNodeToWorldTransform() const {
    Mat4 transform = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        transform = p->getNodeToParentTransform() * transform;
    }
    return transform;
}

// Needs a nonzero scale on the node and all its ancestors; a zero scale flattens an axis and
// leaves no true inverse.
Mat4 Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    const Vec3 p = getWorldToNodeTransform().transformPoint(Vec3(worldPoint.x, worldPoint.y, 0));
    return {p.x, p.y};
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    const Vec3 p = getNodeToWorldTransform().transformPoint(Vec3(nodePoint.x, nodePoint.y, 0));
    return {p.x, p.y};
}

// The anchor is measured in node space, so it is subtracted after the conversion here and added
// before it in convertToWorldSpaceAR().
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    const Mat4 transform = getNodeToParentTransform();
    // All four corners are needed because rotation can make any of them the extreme one. A 100x50
    // node at the origin with anchor (0, 0), turned 90 degrees clockwise, has corners (0, 0), (0,
    // -100), (50, -100) and (50, 0), giving a box at (0, -100) of size 50x100.
    const Vec3 corners[4] = {
        transform.transformPoint(Vec3(0, 0, 0)),
        transform.transformPoint(Vec3(size.width, 0, 0)),
        transform.transformPoint(Vec3(size.width, size.height, 0)),
        transform.transformPoint(Vec3(0, size.height, 0)),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// --- drawing order ---------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    // Only marks the parent's list; the sort waits for the next sortAllChildren(). The arrival
    // number is unchanged, so returning to the old z-order also restores the old place among
    // siblings.
    if (parent_) parent_->childrenSorted_ = false;
    invalidate();
}

void Node::setGlobalZOrder(float z) {
    globalZOrder_ = z;
    // A separate flag lets an explicit 0 count as a choice and stop inheritance from the parent.
    globalZOrderChosen_ = true;
    invalidate();
}

float Node::getGlobalZOrder() const {
    const Node* node = this;
    while (!node->globalZOrderChosen_ && node->parent_) node = node->parent_;
    return node->globalZOrder_;
}

void Node::setCameraMask(unsigned short mask, bool applyChildren) {
    cameraMask_ = mask;
    cameraMaskChosen_ = true;
    invalidate();
    if (!applyChildren) return;
    // Overrides masks that descendants chose themselves and marks them as chosen, so they keep
    // this mask even when later added under another parent.
    for (Node* child : children_) child->setCameraMask(mask, true);
}

void Node::inheritCameraMask(unsigned short mask) {
    // Stops at a node that chose its own mask, leaving its whole subtree untouched.
    if (cameraMaskChosen_) return;
    cameraMask_ = mask;
    for (Node* child : children_) child->inheritCameraMask(mask);
}

void Node::sortAllChildren() {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

// --- appearance ------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    invalidate();
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

// A value set again unchanged asks for no new frame: tints and fades set
// their end value more than once.
void Node::setOpacity(std::uint8_t opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    invalidateLook();
}

void Node::setColor(const Color3B& color) {
    if (color.r == color_.r && color.g == color_.g && color.b == color_.b) return;
    color_ = color;
    invalidateLook();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    // invalidateLook() would not do here: with cascading just switched off it might not descend,
    // and the children whose look changed would be missed.
    invalidate();
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    invalidate();
}

// Without a cascading parent the factor is 255, which leaves the node's own value unchanged.
std::uint8_t Node::inheritedOpacity() const {
    return parent_ && parent_->cascadeOpacity_ ? parent_->getDisplayedOpacity() : 255;
}

Color3B Node::inheritedColor() const {
    return parent_ && parent_->cascadeColor_ ? parent_->getDisplayedColor() : Color3B::WHITE;
}

std::uint8_t Node::getDisplayedOpacity() const {
    // The product is computed as int, so 255 * 255 does not overflow, and the division rounds
    // down: 128 under a cascading parent shown at 128 gives 16384 / 255 = 64.
    return static_cast<std::uint8_t>(opacity_ * inheritedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    const Color3B parent = inheritedColor();
    return {static_cast<std::uint8_t>(color_.r * parent.r / 255),
            static_cast<std::uint8_t>(color_.g * parent.g / 255),
            static_cast<std::uint8_t>(color_.b * parent.b / 255)};
}

Color4B Node::getDisplayedColor4B() const {
    const Color3B c = getDisplayedColor();
    return {c.r, c.g, c.b, getDisplayedOpacity()};
}

// --- lifecycle -------------------------------------------------------------------

void Node::onEnter() {
    // Set first, so that isPaused() is already false for actions started during the children's
    // onEnter(), unless the node was paused explicitly.
    running_ = true;
    if (!paused_) {
        ActionManager::getInstance().resumeTarget(this);
        Scheduler::getInstance().resumeTarget(this);
    }
    // A child's onEnter() may add or remove nodes; the copy keeps the loop valid and its
    // references keep the children alive.
    const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        // Skips children that a sibling's callback removed or that have already entered. One added
        // meanwhile is entered by insertChild(), as running_ is set.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    invalidate();
}

void Node::onExit() {
    const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    // Cleared after the children have left, the reverse of onEnter(). paused_ is not touched, so
    // an explicit pause() survives leaving and entering again.
    running_ = false;
    ActionManager::getInstance().pauseTarget(this);
    Scheduler::getInstance().pauseTarget(this);
    invalidate();
}

void Node::cleanup() {
    ActionManager::getInstance().removeAllActionsFromTarget(this);
    Scheduler::getInstance().unscheduleAllForTarget(this);
    EventDispatcher::getInstance().removeEventListenersForTarget(this);
    // Copied for the same reason as in onEnter(), since cleanup() is virtual and an override may
    // change the list.
    const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) child->cleanup();
}

void Node::pause() {
    paused_ = true;
    ActionManager::getInstance().pauseTarget(this);
    Scheduler::getInstance().pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    // Outside a running tree only the flag is cleared; onEnter() resumes the managers later.
    if (!running_) return;
    ActionManager::getInstance().resumeTarget(this);
    Scheduler::getInstance().resumeTarget(this);
}

// --- actions ---------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("runAction: no action to run");
        return nullptr;
    }
    // An action started before the node enters is added as paused, and onEnter() sets it going.
    ActionManager::getInstance().addAction(action, this, isPaused());
    return action;
}

void Node::stopAction(Action* action) {
    ActionManager::getInstance().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::getInstance().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    ActionManager::getInstance().removeAllActionsByTag(tag, this);
}

void Node::stopAllActions() {
    ActionManager::getInstance().removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    return ActionManager::getInstance().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return ActionManager::getInstance().getNumberOfRunningActionsInTarget(this);
}

// --- schedules -------------------------------------------------------------------

void Node::schedule(ScheduleCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(ScheduleCallback callback, float interval, int repeat, float delay,
                    const std::string& key) {
    Scheduler::getInstance().schedule(std::move(callback), this, interval, repeat, delay,
                                      isPaused(), key);
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const std::string& key) {
    // Repeat counts the calls after the first, so 0 means a single call once the delay has passed.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    Scheduler::getInstance().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    Scheduler::getInstance().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Scheduler::getInstance().isScheduled(key, this);
}

// --- drawing ---------------------------------------------------------------------

void Node::visit(RenderQueue& queue, const Mat4& parentTransform) {
    if (!visible_) return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    // Must come before the loops: the first one stops at the first child whose z-order is not
    // negative and relies on no negative one following.
    sortAllChildren();
    // Decides only about this node's own draw(); children are visited regardless, because their
    // masks may match this camera when this one does not.
    const bool seen = (cameraMask_ & queue.cameraFlagBits()) != 0;
    std::size_t i = 0;
    // The index carries over to the last loop. With children at -1, 0 and 2, the first is visited
    // here, then this node draws, then the other two follow.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(queue, transform);
    }
    if (seen) {
        // Set just around draw(), so the queue can tell whose commands arrive, and cleared before
        // the remaining children are visited.
        queue.setDrawingNode(this);
        draw(queue, transform);
        queue.setDrawingNode(nullptr);
    }
    for (; i < children_.size(); ++i) children_[i]->visit(queue, transform);
}

void Node::draw(RenderQueue&, const Mat4&) {}

}  // namespace engine
