#pragma once

#include <functional>

#include "platform/companion/rewarded_ad_simulator.h"

namespace companion {

// Delays on the engine's scheduler, so the companion's callbacks run on the
// main thread between frames, as the phone delivers them. Pending delays die
// with the timer.
class EngineTimer : public Timer {
  public:
    EngineTimer() = default;
    ~EngineTimer() override;
    EngineTimer(const EngineTimer&) = delete;
    EngineTimer& operator=(const EngineTimer&) = delete;

    void after(float seconds, std::function<void()> callback) override;

  private:
    unsigned long next_ = 0;
};

}  // namespace companion
