#include "platform/companion/engine_timer.h"

#include <algorithm>
#include <string>

#include "platform/engine/scheduler.h"

namespace companion {

EngineTimer::~EngineTimer() {
    engine::Scheduler::getInstance().unscheduleAllForTarget(this);
}

void EngineTimer::after(float seconds, std::function<void()> callback) {
    // A zero delay would make the scheduler run the callback every frame
    // until it is removed; the shortest real delay is one frame anyway.
    const float delay = std::max(seconds, 1.0f / 1000.0f);
    engine::Scheduler::getInstance().schedule(
        [callback = std::move(callback)](float) { callback(); }, this, delay, 0, delay, false,
        "companion_delay_" + std::to_string(next_++));
}

}  // namespace companion
