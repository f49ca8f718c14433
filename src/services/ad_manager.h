#pragma once

#include <functional>

// Holds what the current scene wants done when a rewarded video pays out or
// becomes available. Each scene installs its own callables when it is created
// and the match scene empties them when it hands over, so a callable never
// outlives the scene it refers to.
class AdManager {
  public:
    static AdManager& getInstance();

    std::function<void()> onReward;
    std::function<void()> onLoad;

    // Makes the two exported callbacks reachable by the companion. Done when
    // the instance is created; calling it again is harmless.
    static void bindCallbacks();

    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

  private:
    AdManager();
};

// The ads adapter's native callbacks: the player watched a rewarded video to
// the end, and a rewarded video has become available. Each runs the
// installed callable, if any. The companion must call them on the main thread.
extern "C" void tpm_rewardedOnReward();
extern "C" void tpm_rewardedOnLoad();
