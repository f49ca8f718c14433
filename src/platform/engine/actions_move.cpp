/*
 * Moves a node along a straight line or in hops, as a function of progress t. Each action is made
 * by create, records the node's position in startWithTarget and writes a new position on each
 * update. The "To" actions aim at a fixed place, while the "By" actions add an offset. MoveBy and
 * the jumps also compare the node's position with the one they last wrote, so that outside
 * movement is kept.
 */
#include "platform/engine/actions_move.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/actions_support.h"
#include "platform/engine/node.h"
#include "platform/services/log.h"

namespace engine {

using namespace action_support;

// --- MoveTo / MoveBy ------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* a = make<MoveTo>();
    if (a) a->end_ = Vec3(position.x, position.y, 0);
    return finish(a, duration);
}

MoveTo* MoveTo::create(float duration, const Vec3& position) {
    MoveTo* a = make<MoveTo>();
    if (a) {
        a->end_ = position;
        // Marks z as part of the goal; clone reads the flag to pick the matching create overload.
        a->is3D_ = true;
    }
    return finish(a, duration);
}

MoveTo* MoveTo::clone() const {
    return is3D_ ? create(getDuration(), end_) : create(getDuration(), Vec2(end_.x, end_.y));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition3D();
}

void MoveTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    Vec3 end = end_;
    // A 2D move has no z goal of its own, so z is held at its starting value.
    if (!is3D_) end.z = start_.z;
    target->setPosition3D(lerp(start_, end, t));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return create(duration, Vec3(delta.x, delta.y, 0));
}

MoveBy* MoveBy::create(float duration, const Vec3& delta) {
    MoveBy* a = make<MoveBy>();
    if (a) a->delta_ = delta;
    return finish(a, duration);
}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), delta_);
}

MoveBy* MoveBy::reverse() const {
    return create(getDuration(), delta_ * -1);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition3D();
}

void MoveBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Shifts the start by whatever moved the node since the last write. With start 0 and delta 10,
    // t = 0.5 writes 5; if other code then moves the node to 8, the start becomes 3 and t = 1 ends
    // at 13.
    start_ = start_ + (target->getPosition3D() - previous_);
    previous_ = start_ + delta_ * t;
    target->setPosition3D(previous_);
}

// --- jumps --------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    JumpBy* a = make<JumpBy>();
    if (a) {
        a->delta_ = delta;
        a->height_ = height;
        // At least one hop, also for zero or negative input.
        a->jumps_ = std::max(1, jumps);
    }
    return finish(a, duration);
}

JumpBy* JumpBy::clone() const {
    return create(getDuration(), delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
    return create(getDuration(), -delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // The parabola 4h(1 - h) is 0 at both ends of a hop and 1 in its middle: with 2 jumps, t =
    // 0.25 gives hop 0.5 and the full height. At the end the lift is forced to 0 so the node lands
    // exactly.
    const float lift = t >= 1 ? 0 : height_ * 4 * hop * (1 - hop);
    start_ += target->getPosition() - previous_;
    previous_ = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target->setPosition(previous_);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    JumpTo* a = make<JumpTo>();
    if (a) {
        a->end_ = position;
        a->height_ = height;
        a->jumps_ = std::max(1, jumps);
    }
    return finish(a, duration);
}

JumpTo* JumpTo::clone() const {
    return create(getDuration(), end_, height_, jumps_);
}

JumpBy* JumpTo::reverse() const {
    log("reverse: a jump to a place cannot be reversed");
    return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // The offset is known only now, from where the node stands; JumpBy's update then does the
    // rest.
    delta_ = end_ - target->getPosition();
}

}  // namespace engine
