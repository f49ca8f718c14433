/*
 * Collects frame time in pending_ and passes it to the inner action in one lump once a period has
 * gone by. Starting clears the collected time, and start and stop are forwarded to the inner
 * action.
 */
#include "platform/engine/actions_stepped.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/actions_support.h"
#include "platform/services/log.h"

namespace engine {

using action_support::kDueTolerance;

Stepped* Stepped::create(Action* action, float stepsPerSecond) {
    if (!action) {
        log("Stepped: no action to step");
        return nullptr;
    }
    // NaN fails the first test; infinity is refused because it would make the period 0.
    if (!(stepsPerSecond > 0) || !std::isfinite(stepsPerSecond)) {
        log("Stepped: %f steps a second refused", static_cast<double>(stepsPerSecond));
        return nullptr;
    }
    auto* stepped = action_support::make<Stepped>();
    if (!stepped) return nullptr;
    stepped->inner_ = action;
    stepped->period_ = 1 / stepsPerSecond;
    stepped->autorelease();
    return stepped;
}

Stepped* Stepped::clone() const {
    return create(inner_->clone(), 1 / period_);
}

void Stepped::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    pending_ = 0;
    inner_->startWithTarget(target);
}

void Stepped::stop() {
    if (getTarget()) inner_->stop();
    Action::stop();
}

void Stepped::step(float dt) {
    if (!getTarget()) return;
    pending_ += dt;
    if (pending_ < period_ - kDueTolerance) return;
    const float elapsed = pending_;
    // All the time collected is handed on, overshoot included: at 10 steps a second, frames of
    // 0.06 s give one inner step of 0.12 s.
    pending_ = 0;
    inner_->step(elapsed);
}

float Stepped::secondsUntilDue() const {
    return std::max(0.0f, period_ - pending_);
}

}  // namespace engine
