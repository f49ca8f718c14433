/*
 * Wraps an interval action and bends its progress along a power curve. The create functions go
 * through makeEase and initWithAction, which store the inner action and take over its duration.
 * While running, update maps t through the subclass's ease() and passes the result to the inner
 * action's update, not its step, so timing comes from the wrapper.
 */
#include "platform/engine/actions_ease.h"

#include <cmath>

#include "platform/services/log.h"

namespace engine {

namespace {

template <class T>
T* makeEase(ActionInterval* action, float rate) {
    // A failed allocation gives null here, and the && then skips the init.
    auto* ease = new (std::nothrow) T();
    return handOver(ease, ease && ease->initWithAction(action, rate));
}

}  // namespace

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    // Written as !(rate > 0) so that NaN is refused too; a zero rate would make EaseOut divide by
    // zero.
    if (!action || !(rate > 0)) {
        log("ease: needs an action and a positive rate");
        return false;
    }
    inner_ = action;
    rate_ = rate;
    return initWithDuration(action->getDuration());
}

void EaseRateAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseRateAction::stop() {
    if (getTarget()) inner_->stop();
    ActionInterval::stop();
}

void EaseRateAction::update(float t) {
    inner_->update(ease(t));
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return makeEase<EaseIn>(action, rate);
}
EaseIn* EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}
EaseRateAction* EaseIn::reverse() const {
    // The cast gives null when the inner action has no reverse or its reverse is not an interval
    // action, and no ease is built then.
    auto* reversed = dynamic_cast<ActionInterval*>(inner_->reverse());
    return reversed ? EaseOut::create(reversed, rate_) : nullptr;
}
float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return makeEase<EaseOut>(action, rate);
}
EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}
EaseRateAction* EaseOut::reverse() const {
    auto* reversed = dynamic_cast<ActionInterval*>(inner_->reverse());
    return reversed ? EaseIn::create(reversed, rate_) : nullptr;
}
float EaseOut::ease(float t) const {
    return std::pow(t, 1 / rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return makeEase<EaseInOut>(action, rate);
}
EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}
EaseInOut* EaseInOut::reverse() const {
    auto* reversed = dynamic_cast<ActionInterval*>(inner_->reverse());
    return reversed ? create(reversed, rate_) : nullptr;
}
float EaseInOut::ease(float t) const {
    const float doubled = t * 2;
    // Each half covers 0.5 of the range, and the two are point-symmetric: at rate 2, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    if (doubled < 1) return 0.5f * std::pow(doubled, rate_);
    return 1 - 0.5f * std::pow(2 - doubled, rate_);
}

}  // namespace engine
