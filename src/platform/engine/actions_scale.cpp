/*
 * Scales a node per axis between the scale it has at the start and an end scale. ScaleTo is given
 * the end scale directly; ScaleBy multiplies the starting scale by its factors. The shorter create
 * overloads feed the three-axis one, and startWithTarget must record start_ before update
 * interpolates from it.
 */
#include "platform/engine/actions_scale.h"

#include "platform/engine/actions_support.h"
#include "platform/engine/node.h"

namespace engine {

using namespace action_support;

namespace {

Vec3 scaleOf(const Node* node) {
    return {node->getScaleX(), node->getScaleY(), node->getScaleZ()};
}

void setScale3(Node* node, Vec3 scale) {
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    node->setScaleZ(scale.z);
}

}  // namespace

// --- ScaleTo / ScaleBy -------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = create(duration, scaleX, scaleY, 1);
    // The z of 1 passed above is only a placeholder; this flag makes startWithTarget replace it
    // with the node's own z scale.
    if (a) a->keepsZ_ = true;
    return a;
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY, float scaleZ) {
    ScaleTo* a = make<ScaleTo>();
    if (a) a->end_ = Vec3(scaleX, scaleY, scaleZ);
    return finish(a, duration);
}

ScaleTo* ScaleTo::clone() const {
    // The two-axis overload sets keepsZ_ again, so the copy takes z from its own target and not
    // from this one.
    return keepsZ_ ? create(getDuration(), end_.x, end_.y)
                   : create(getDuration(), end_.x, end_.y, end_.z);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = scaleOf(target);
    // Equal start and end values keep z constant through the interpolation.
    if (keepsZ_) end_.z = start_.z;
}

void ScaleTo::update(float t) {
    if (Node* target = getTarget()) setScale3(target, lerp(start_, end_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    // A factor of 1 leaves z as it is, so no flag is needed here.
    return create(duration, factorX, factorY, 1);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY, float factorZ) {
    ScaleBy* a = make<ScaleBy>();
    if (a) a->factor_ = Vec3(factorX, factorY, factorZ);
    return finish(a, duration);
}

ScaleBy* ScaleBy::clone() const {
    return create(getDuration(), factor_.x, factor_.y, factor_.z);
}

ScaleBy* ScaleBy::reverse() const {
    // A factor of 2 reverses to 0.5. Zero has no inverse, so that axis gets 1 and keeps its scale.
    auto inverse = [](float f) { return f != 0 ? 1 / f : 1.0f; };
    return create(getDuration(), inverse(factor_.x), inverse(factor_.y), inverse(factor_.z));
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = scaleOf(target);
}

void ScaleBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // With a starting scale of 3 and a factor of 2 the end is 6, and t = 0.5 gives 4.5.
    const Vec3 end(start_.x * factor_.x, start_.y * factor_.y, start_.z * factor_.z);
    setScale3(target, lerp(start_, end, t));
}

}  // namespace engine
