/*
 * Plays the phone companion's part on the desktop by registering a body for each method the
 * companion offers. Calls from the game are recorded before their body runs, and calls back to the
 * game are recorded before they are made. The ad methods use a simulator owned by this object, so
 * construction creates it first, registers the methods next and starts it last.
 */
#include "platform/companion/desktop_companion.h"

#include "platform/companion/analytics_recorder.h"
#include "platform/companion/method_table.h"
#include "platform/companion/notification_store.h"
#include "platform/services/wall_clock.h"

namespace companion {
namespace {

// For the analytics methods the recording done in offer is the whole effect.
Value nothing(const Arguments&) {
    return Value{};
}

}  // namespace

DesktopCompanion::DesktopCompanion(const CompanionSettings& settings, Timer& timer,
                                   AdCountdownView& view) {
    if (settings.adsEnabled) {
        ads_ = std::make_unique<RewardedAdSimulator>(
            settings.adTiming, timer, view,
            RewardedAdSimulator::Events{[] { callBack(kRewardedOnLoad); },
                                        [] { callBack(kRewardedOnReward); }});
    }
    offerAnalytics();
    offerAds();
    offerNotifications();
    if (ads_) ads_->start();
}

DesktopCompanion::~DesktopCompanion() {
    // The destructor's body runs before the members are destroyed, so the ad methods, which hold a
    // bare pointer to the simulator, are withdrawn while it still exists.
    for (const char* className : {kAnalyticsAdapter, kAdsAdapter, kMainActivity}) {
        companionMethods().removeClass(className);
    }
}

void DesktopCompanion::offer(const MethodId& id, Method body) {
    companionMethods().add(id, [id, body = std::move(body)](const Arguments& arguments) {
        AnalyticsRecorder::record(id, arguments);
        return body(arguments);
    });
}

void DesktopCompanion::callBack(const MethodId& id) {
    AnalyticsRecorder::record(id, {});
    nativeMethods().call(id, {});
}

void DesktopCompanion::offerAnalytics() {
    for (const MethodId& id :
         {kLogGameStart, kLogGameEnd, kLogItemPurchase, kLogSource, kLogSink}) {
        offer(id, &nothing);
    }
}

void DesktopCompanion::offerAds() {
    // Null when ads are disabled. The methods are offered all the same: showing then does nothing
    // and availability is false.
    RewardedAdSimulator* ads = ads_.get();
    offer(kShowRewardedAd, [ads](const Arguments&) {
        if (ads) ads->show();
        return Value{};
    });
    offer(kIsRewardedAdAvailable,
          [ads](const Arguments&) { return Value{ads != nullptr && ads->isAvailable()}; });
}

// The table's signatures guarantee the kinds of the arguments read here.
void DesktopCompanion::offerNotifications() {
    offer(kShowLocalNotification, [](const Arguments& arguments) {
        // Argument 1 is a delay in seconds, turned into an absolute time here: at time 1000 a
        // delay of 60 passes 1060. Argument 2 is the id that a cancel call names.
        NotificationStore::show(std::get<int>(arguments[2]), std::get<std::string>(arguments[0]),
                                engine::secondsSinceEpoch() + std::get<int>(arguments[1]));
        return Value{};
    });
    offer(kCancelLocalNotification, [](const Arguments& arguments) {
        NotificationStore::cancel(std::get<int>(arguments[0]));
        return Value{};
    });
}

}  // namespace companion
