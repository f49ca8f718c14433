/*
 * Keeps timers in a list and, once per frame, moves each running one forward by dt and calls it as
 * often as its wait has elapsed. The list and the update in progress share ownership of the
 * timers, so a callback may add, replace or remove timers, its own included. Removal therefore
 * does two things: it takes the timer off the list and sets cancelled, which a running update
 * checks before calling.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
constexpr float kDueTolerance = 1e-4f;
// A frame that stalled for long does not replay more calls than this.
constexpr int kMostCallsPerFrame = 1000;
}  // namespace

Scheduler& Scheduler::getInstance() {
    // Never destroyed: nodes freed during exit still reach it.
    static auto* scheduler = new Scheduler();
    return *scheduler;
}

float Scheduler::Timer::nextDue() const {
    // The delay stands in for the first interval rather than adding to it; from the second call on
    // the interval counts.
    const float wait = !started && delay > 0 ? delay : interval;
    return wait - elapsed;
}

void Scheduler::schedule(Callback callback, const void* target, float interval, int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback) return;
    // Replacing starts from zero: elapsed time and call count of the earlier timer are lost.
    unschedule(key, target);
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat < 0 ? kRepeatForever : repeat;
    timer->delay = std::max(0.0f, delay);
    timer->paused = paused;
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if ((*it)->target == target && (*it)->key == key) {
            (*it)->cancelled = true;
            timers_.erase(it);
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    std::erase_if(timers_, [target](const std::shared_ptr<Timer>& t) {
        if (t->target != target) return false;
        t->cancelled = true;
        return true;
    });
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) timer->cancelled = true;
    timers_.clear();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const std::shared_ptr<Timer>& t) {
        return t->target == target && t->key == key;
    });
}

void Scheduler::pauseTarget(const void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) timer->paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) timer->paused = false;
    }
}

void Scheduler::fire(Timer& timer, float dt) {
    timer.elapsed += dt;
    timer.sinceLastCall += dt;
    // Catches up on missed calls: with interval 0.1 and dt 0.25 the callback runs twice, first
    // with 0.25 and then with 0, and 0.05 stays in elapsed.
    for (int calls = 0; calls < kMostCallsPerFrame; ++calls) {
        if (timer.cancelled || timer.paused) return;
        const float wait = !timer.started && timer.delay > 0 ? timer.delay : timer.interval;
        if (timer.elapsed < wait - kDueTolerance) return;
        // The tolerance lets a call come slightly early, which would leave a negative remainder.
        timer.elapsed = std::max(0.0f, timer.elapsed - wait);
        timer.started = true;
        ++timer.calls;
        // The first call is not a repeat: with repeat 2, the third call is the last.
        const bool last = timer.repeat != kRepeatForever && timer.calls > timer.repeat;
        const float since = timer.sinceLastCall;
        timer.sinceLastCall = 0;
        // Hold the callback: it may unschedule itself while it runs.
        const Callback callback = timer.callback;
        // Removed before the call, so that a callback scheduling the same key again keeps its new
        // timer.
        if (last) unschedule(timer.key, timer.target);
        callback(since);
        // Without this a zero interval would be due again at once and loop up to the call limit.
        if (last || timer.interval <= 0) return;
    }
}

void Scheduler::update(float dt) {
    // The copy keeps iteration valid and removed timers alive; timers added by a callback first
    // run in the next update.
    const std::vector<std::shared_ptr<Timer>> snapshot = timers_;
    for (const auto& timer : snapshot) {
        if (!timer->cancelled && !timer->paused) fire(*timer, dt);
    }
}

double Scheduler::secondsUntilNextTimer() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& timer : timers_) {
        if (timer->paused) continue;
        soonest = std::min(soonest, static_cast<double>(std::max(0.0f, timer->nextDue())));
    }
    return soonest == std::numeric_limits<double>::infinity() ? -1 : soonest;
}

}  // namespace engine
