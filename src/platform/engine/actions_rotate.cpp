/*
 * Turns nodes about the z axis alone or about all three axes, with is3D_ telling the two modes
 * apart. Angles are stored in the sense of the node's 3D rotation, where z runs opposite to the
 * clockwise degrees callers pass. startWithTarget records the starting angles, and update adds the
 * share t of the turn to them.
 */
#include "platform/engine/actions_rotate.h"

#include <cmath>

#include "platform/engine/actions_support.h"
#include "platform/engine/node.h"

namespace engine {

using namespace action_support;

namespace {

// The turn from one angle to another the short way round, in (-180, 180].
float shortestTurn(float from, float to) {
    // fmod drops whole turns, and the corrections below pick the shorter side: from 350 to 10 the
    // difference is -340, which becomes 20.
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return diff;
}

}  // namespace

// --- RotateTo / RotateBy ----------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degreesClockwise) {
    RotateTo* a = make<RotateTo>();
    if (a) a->end_ = Vec3(0, 0, -degreesClockwise);
    return finish(a, duration);
}

RotateTo* RotateTo::create(float duration, const Vec3& degrees) {
    RotateTo* a = make<RotateTo>();
    if (a) {
        a->end_ = degrees;
        a->is3D_ = true;
    }
    return finish(a, duration);
}

RotateTo* RotateTo::clone() const {
    // The flat overload negates its argument, so z is negated here to come out unchanged in the
    // copy.
    return is3D_ ? create(getDuration(), end_) : create(getDuration(), -end_.z);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation3D();
    // A flat turn leaves x and y at a zero difference. The turn is fixed here, once, so its
    // direction cannot flip midway.
    diff_ = Vec3(is3D_ ? shortestTurn(start_.x, end_.x) : 0,
                 is3D_ ? shortestTurn(start_.y, end_.y) : 0, shortestTurn(start_.z, end_.z));
}

void RotateTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    if (is3D_) {
        target->setRotation3D(start_ + diff_ * t);
    } else {
        // Reads the current rotation again so that x and y keep what other code has set during the
        // run; only z is overwritten.
        Vec3 rotation = target->getRotation3D();
        rotation.z = start_.z + diff_.z * t;
        target->setRotation3D(rotation);
    }
}

RotateBy* RotateBy::create(float duration, float degreesClockwise) {
    RotateBy* a = make<RotateBy>();
    if (a) a->delta_ = Vec3(0, 0, -degreesClockwise);
    return finish(a, duration);
}

RotateBy* RotateBy::create(float duration, const Vec3& degrees) {
    RotateBy* a = make<RotateBy>();
    if (a) {
        a->delta_ = degrees;
        a->is3D_ = true;
    }
    return finish(a, duration);
}

RotateBy* RotateBy::clone() const {
    return is3D_ ? create(getDuration(), delta_) : create(getDuration(), -delta_.z);
}

RotateBy* RotateBy::reverse() const {
    // The missing minus is deliberate, since the flat overload negates. A 90 degree clockwise turn
    // holds z -90; passing -90 yields +90, the opposite turn.
    return is3D_ ? create(getDuration(), delta_ * -1) : create(getDuration(), delta_.z);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation3D();
}

void RotateBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    if (is3D_) {
        target->setRotation3D(start_ + delta_ * t);
    } else {
        Vec3 rotation = target->getRotation3D();
        // The angle is not wrapped or shortened, so a delta of 720 makes two full turns.
        rotation.z = start_.z + delta_.z * t;
        target->setRotation3D(rotation);
    }
}

}  // namespace engine
