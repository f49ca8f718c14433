#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/companion/rewarded_ad_simulator.h"

namespace companion_testing {

// A timer on a virtual clock: callbacks run when the test advances past
// their due time, in due order.
class ManualTimer : public companion::Timer {
  public:
    void after(float seconds, std::function<void()> callback) override {
        pending_.emplace(now_ + seconds, std::move(callback));
    }

    void advance(float seconds) {
        const float end = now_ + seconds;
        while (!pending_.empty() && pending_.begin()->first <= end) {
            auto due = pending_.begin();
            now_ = due->first;
            auto callback = std::move(due->second);
            pending_.erase(due);
            callback();
        }
        now_ = end;
    }

    std::size_t pendingCount() const { return pending_.size(); }

  private:
    float now_ = 0.0f;
    std::multimap<float, std::function<void()>> pending_;
};

// Remembers what the countdown screen was asked to show.
class RecordingCountdownView : public companion::AdCountdownView {
  public:
    void showCountdown(int secondsLeft) override {
        shown.push_back(secondsLeft);
        visible = true;
    }
    void hideCountdown() override { visible = false; }

    std::vector<int> shown;
    bool visible = false;
};

}  // namespace companion_testing
