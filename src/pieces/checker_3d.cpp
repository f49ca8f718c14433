/*
 * Runs one checker: a mesh child that carries pose, tint and texture, a highlight child that
 * pulses, and touch handling on the node itself. Poses and shakes act on the mesh alone while a
 * drag moves and scales the node, so the two do not disturb each other. A touch goes from
 * touchBegan through touchMoved to touchEnded or touchCancelled, which share the saved scale and
 * the move count and report to the owner's callbacks where set. init does not listen for touches;
 * addTouchHandler has to be called for that.
 */
#include "pieces/checker_3d.h"

#include "pieces/skin_number.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/actions_move.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/sprite.h"
#include "platform/engine/touch.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "widgets/fit.h"

namespace {

constexpr float kSideOfVisibleWidth = 0.1f;
constexpr float kLiftedScale = 1.6f;
// Height of a held checker over the table, so it is drawn above the stacks.
constexpr float kLiftedZ = 150;
// Above the mesh, towards the camera.
constexpr float kHighlightZ = 100;
constexpr float kHighlightGlobalZ = 10;
constexpr float kModelGlobalZ = 1;
constexpr std::uint8_t kPulseLowOpacity = 100;
constexpr float kPulseHalfSeconds = 1;
// The pulse is soft and slow: fifteen changes a second look as smooth as a
// change every frame, and the frame loop sleeps in between while the player
// thinks.
constexpr float kPulseStepsPerSecond = 15;
// A new tumble replaces one still running.
constexpr int kTumbleTag = 1020304;
constexpr float kTumbleSeconds = 0.5f;
constexpr float kSettleSeconds = 0.4f;
constexpr engine::Vec3 kLyingPose{-90, 0, 165};
constexpr engine::Vec3 kCollectedTumbleEnd{0, 0, 0};
constexpr engine::Vec3 kCollectedPose{0, 90, 0};
// A refused touch shakes the checker by a fifth of its width, twice.
constexpr float kNudgeShare = 0.2f;
constexpr float kNudgeSeconds = 0.06f;

}  // namespace

Checker3D* Checker3D::create(const std::string& mesh, const std::string& texture) {
    auto* created = new (std::nothrow) Checker3D();
    return engine::handOver(created, created && created->init(mesh, texture));
}

bool Checker3D::init(const std::string& mesh, const std::string& texture) {
    if (!Node::init()) return false;
    touchableFlag_ = false;
    const float side = kSideOfVisibleWidth * ui_utils::visible_width();
    setContentSize({side, side});
    const engine::Size size = getContentSize();

    model_ = engine::MeshNode::create(mesh, texture);
    if (!model_) return false;
    model_->setGlobalZOrder(kModelGlobalZ);
    ui_utils::place(model_, ui_utils::kAnchorBottomLeft, 0.5f, 0.5f, size);
    // The scale makes the mesh as wide as the node: with a side of 72, a mesh 2 units wide is
    // scaled by 36. A mesh without width keeps its scale, since dividing by zero would give no
    // usable one.
    if (const auto& shape = model_->getMesh()) {
        const float width = shape->boundsMax.x - shape->boundsMin.x;
        if (width > 0) model_->setScale(side / width);
    }
    addChild(model_);

    highlight_ = engine::Sprite::createWithSpriteFrameName("hamle_pul.png");
    highlight_->setName("highlight");
    highlight_->setAnchorPoint(ui_utils::kAnchorCenter);
    highlight_->setPosition3D(
        ui_utils::to_vec3(ui_utils::get_proportional_position(0.5f, 0.5f, size), kHighlightZ));
    highlight_->setGlobalZOrder(kHighlightGlobalZ);
    ui_utils::scale_to_width(highlight_, side);
    highlight_->setVisible(touchableFlag_);
    addChild(highlight_);
    return true;
}

void Checker3D::touchable(bool flag) {
    touchableFlag_ = flag;
    highlight_->setVisible(flag);
    // Stopped whichever way the flag goes, so repeated calls with true leave a single pulse
    // running instead of stacking them.
    highlight_->stopActionByTag(kHighlightPulseTag);
    if (!flag) return;
    // One second down to opacity 100 and one second back to 255 make a cycle of two seconds, or
    // about 30 steps at 15 a second.
    auto* pulse =
        engine::Stepped::create(engine::RepeatForever::create(engine::Sequence::create(
                                    engine::FadeTo::create(kPulseHalfSeconds, kPulseLowOpacity),
                                    engine::FadeTo::create(kPulseHalfSeconds, 255))),
                                kPulseStepsPerSecond);
    pulse->setTag(kHighlightPulseTag);
    highlight_->runAction(pulse);
}

void Checker3D::setColor(const engine::Color3B& color) {
    model_->setColor(color);
}

void Checker3D::setTexture(const std::string& texture) {
    model_->setTexture(texture);
}

void Checker3D::animate() {
    tumbleThenTurnTo(kLyingPose);
}

void Checker3D::animateToCollected() {
    tumbleThenTurnTo(kCollectedTumbleEnd);
}

void Checker3D::toCollected() {
    // A tumble still running would turn the mesh away from this pose on its next step.
    model_->stopActionByTag(kTumbleTag);
    model_->setRotation3D(kCollectedPose);
}

void Checker3D::toLying() {
    model_->stopActionByTag(kTumbleTag);
    model_->setRotation3D(kLyingPose);
}

void Checker3D::tumbleThenTurnTo(const engine::Vec3& pose) {
    const engine::Vec3 spin(static_cast<float>(engine::random(0, 360)),
                            static_cast<float>(engine::random(0, 360)),
                            static_cast<float>(engine::random(0, 360)));
    auto* tumble = engine::Sequence::create(engine::RotateBy::create(kTumbleSeconds, spin),
                                            engine::RotateTo::create(kSettleSeconds, pose));
    tumble->setTag(kTumbleTag);
    model_->stopActionByTag(kTumbleTag);
    model_->runAction(tumble);
}

// The three moves add up to zero, so the mesh ends where it began: on a node 100 wide it goes 20
// right, 40 left and 20 right. The middle move covers twice the distance in twice the time, which
// keeps the speed even over the 0.24 seconds.
void Checker3D::nudge() {
    const float step = kNudgeShare * getContentSize().width;
    auto* shake = engine::Sequence::create(
        engine::MoveBy::create(kNudgeSeconds, engine::Vec2(step, 0)),
        engine::MoveBy::create(2 * kNudgeSeconds, engine::Vec2(-2 * step, 0)),
        engine::MoveBy::create(kNudgeSeconds, engine::Vec2(step, 0)));
    shake->setTag(kNudgeTag);
    // A shake under way is left to finish. Replacing it halfway would make the new one start, and
    // end, off centre.
    if (model_->getActionByTag(kNudgeTag)) return;
    model_->runAction(shake);
}

void Checker3D::addTouchHandler() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch that touchBegan accepts goes no further, so checkers or controls behind this one do
    // not react to it as well.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return touchBegan(touch->getLocation());
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        touchMoved(touch->getLocation());
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { touchEnded(); };
    // A touch taken away must still put the lifted checker somewhere.
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { touchCancelled(); };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, this);
}

// Touches arrive in world space, while the node's position and bounding box are in its parent's
// space. Without a parent the location is used as it is.
engine::Vec2 Checker3D::inParent(const engine::Vec2& location) const {
    return getParent() ? getParent()->convertToNodeSpace(location) : location;
}

// A refused touch changes nothing here, so the move count and travel still describe the last
// accepted one.
bool Checker3D::touchBegan(const engine::Vec2& location) {
    if (!touchableFlag_ || !getBoundingBox().containsPoint(inParent(location))) return false;
    // Taken before the checker is enlarged, because touchEnded and touchCancelled restore it: a
    // scale of 0.5 becomes 0.8 while held and then 0.5 again. Only x is read, so the checker is
    // expected to be scaled evenly.
    savedScale_ = getScaleX();
    setScale(savedScale_ * kLiftedScale);
    setPositionZ(kLiftedZ);
    moveCount_ = 0;
    touchStart_ = touchEnd_ = inParent(location);
    return true;
}

void Checker3D::touchMoved(const engine::Vec2& location) {
    touchEnd_ = inParent(location);
    // The checker follows from the very first move, so even a tap can leave it a little off its
    // place.
    setPosition(touchEnd_);
    ++moveCount_;
    // Testing for equality reports the start of a drag once per touch; a greater-than test would
    // report it again on each later move.
    if (moveCount_ == kTapMoveLimit + 1 && onDragStart) onDragStart(this);
}

// Only the scale is put back. Position and raised z stay as the drag left them when the callback
// runs.
void Checker3D::touchEnded() {
    setScale(savedScale_);
    engine::log("drag count %d", moveCount_);
    // The same limit as in touchMoved, so a touch reported as a drop has already passed the point
    // where onDragStart runs.
    const Callback& report = moveCount_ > kTapMoveLimit ? onDrop : onTap;
    if (report) report(this);
}

void Checker3D::touchCancelled() {
    setScale(savedScale_);
    if (onCancel) onCancel(this);
}

// The mesh is given the order itself, next to the node. It must exist by then, so this may be
// called only after init has succeeded. The highlight keeps its own order of 10.
void Checker3D::setGlobalZOrder(float z) {
    Node::setGlobalZOrder(z);
    model_->setGlobalZOrder(z);
}

// Skin 3 gives "dice/pul1/pul_texture-03.png", skin 12 gives "dice/pul1/pul_texture-12.png".
std::string Checker3D::textureFile(int skin) {
    return "dice/pul1/pul_texture-" + skin_number::two_digits(skin) + ".png";
}
