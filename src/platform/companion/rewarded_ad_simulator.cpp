/*
 * Simulates rewarded videos as a small state machine driven by a timer: Idle, Loading, Available,
 * Playing, then Loading again. Every delay goes through later, whose weak reference to `alive_`
 * turns a callback that fires after destruction into a no-op.
 */
#include "platform/companion/rewarded_ad_simulator.h"

#include <algorithm>

#include "platform/services/log.h"

namespace companion {

RewardedAdSimulator::RewardedAdSimulator(Timing timing, Timer& timer, AdCountdownView& view,
                                         Events events)
    : timing_(timing), timer_(timer), view_(view), events_(std::move(events)) {}

void RewardedAdSimulator::start() {
    if (state_ == State::Idle) loadAfter(timing_.firstLoadSeconds);
}

void RewardedAdSimulator::show() {
    if (state_ != State::Available) {
        engine::log("ads: no rewarded video to show");
        return;
    }
    state_ = State::Playing;
    // A length of 5 shows 5, 4, 3, 2, 1 at one-second steps and pays on reaching 0. A length of
    // zero or less pays within this call.
    tick(std::max(timing_.videoSeconds, 0));
}

void RewardedAdSimulator::loadAfter(float seconds) {
    state_ = State::Loading;
    later(seconds, [this] {
        state_ = State::Available;
        if (events_.loaded) events_.loaded();
    });
}

void RewardedAdSimulator::tick(int secondsLeft) {
    if (secondsLeft > 0) {
        view_.showCountdown(secondsLeft);
        later(1.0f, [this, secondsLeft] { tick(secondsLeft - 1); });
        return;
    }
    view_.hideCountdown();
    // Loading begins before the reward is reported, so a show() made from the reward callback is
    // refused instead of replaying the same video.
    loadAfter(timing_.reloadSeconds);
    if (events_.rewarded) events_.rewarded();
}

void RewardedAdSimulator::later(float seconds, std::function<void()> step) {
    timer_.after(seconds, [alive = std::weak_ptr<bool>(alive_), step = std::move(step)] {
        if (!alive.expired()) step();
    });
}

}  // namespace companion
