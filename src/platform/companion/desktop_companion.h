#pragma once

#include <memory>

#include "platform/companion/bridge_methods.h"
#include "platform/companion/companion_value.h"
#include "platform/companion/rewarded_ad_simulator.h"

namespace companion {

struct CompanionSettings {
    // False with "--ads off": no rewarded video ever becomes available.
    bool adsEnabled = true;
    RewardedAdSimulator::Timing adTiming;
};

// What the phone's companion does, done on the desktop: analytics go to a
// local record, rewarded videos are simulated, local notifications are kept
// in a document. While it lives its methods are offered to the game; every
// call across the bridge, in either direction, is recorded as analytics.
class DesktopCompanion {
  public:
    DesktopCompanion(const CompanionSettings& settings, Timer& timer, AdCountdownView& view);
    ~DesktopCompanion();
    DesktopCompanion(const DesktopCompanion&) = delete;
    DesktopCompanion& operator=(const DesktopCompanion&) = delete;

  private:
    void offerAnalytics();
    void offerAds();
    void offerNotifications();
    // Registers a method that records each call before running `body`.
    static void offer(const MethodId& id, Method body);
    static void callBack(const MethodId& id);

    std::unique_ptr<RewardedAdSimulator> ads_;
};

}  // namespace companion
