/*
 * Holds the timing that concrete actions share. An interval action turns the frame times it is
 * stepped with into a progress for update, while an instant one jumps straight to 1. Starting an
 * action resets its clock and done flag, so the same object can be run again.
 */
#include "platform/engine/action.h"

#include <algorithm>

#include "platform/engine/actions_support.h"
#include "platform/services/log.h"

namespace engine {

using action_support::kDueTolerance;

void Action::startWithTarget(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    log("reverse: this action cannot be reversed");
    return nullptr;
}

bool ActionInterval::initWithDuration(float seconds) {
    setDuration(seconds > 0 ? seconds : 0);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    // The sum is not cut off at the duration, because RepeatForever carries the surplus into its
    // next round.
    elapsed_ += dt;
    const float duration = getDuration();
    float progress = duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1.0f;
    if (elapsed_ >= duration - kDueTolerance) {
        progress = 1;
        done_ = true;
    }
    update(std::max(0.0f, progress));
}

bool ActionInterval::isDone() const {
    return done_;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

}  // namespace engine
