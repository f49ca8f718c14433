/*
 * Runs a DesktopCompanion behind the game's own tpm, AdManager and LocalNotification calls, then
 * checks the analytics record, the kept notifications and the ad flow. Time for ads moves only
 * through timer.advance(), so loading and playing a video need no real waiting. The companion has
 * to be alive while the game calls are made; the last test shows that they do nothing after its
 * destruction. The AdManager is a shared instance, so the fixture hooks its callbacks before each
 * test and clears them afterwards.
 */
#include "platform/companion/desktop_companion.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/companion/ad_test_doubles.h"
#include "platform/companion/analytics_recorder.h"
#include "platform/companion/notification_store.h"
#include "platform/services/file_utils.h"
#include "platform/services/wall_clock.h"
#include "services/ad_manager.h"
#include "services/local_notification.h"
#include "services/tpm.h"
#include "support/temp_dir.h"

namespace {

using companion::CompanionSettings;
using companion::DesktopCompanion;

// "method args" of each line of the analytics record, args as JSON text.
std::vector<std::string> recordedCalls() {
    std::istringstream content(
        engine::FileUtils::readWholeFile(companion::AnalyticsRecorder::filePath()));
    std::vector<std::string> calls;
    // Each line of the record is a JSON document of its own, so the file is parsed line by line
    // and not as a whole.
    for (std::string line; std::getline(content, line);) {
        rapidjson::Document document;
        document.Parse(line.c_str());
        if (!document.IsObject()) {
            // A broken line stays in the result as an entry, so a comparison with the expected
            // calls fails and prints it.
            calls.push_back("unreadable: " + line);
            continue;
        }
        std::string args;
        for (const auto& arg : document["args"].GetArray()) {
            // The comma is added only when something already stands before it. A call without
            // arguments ends up as its name and one trailing space, such as "rewardedOnLoad ".
            args += args.empty() ? "" : ",";
            args += arg.IsString() ? std::string("\"") + arg.GetString() + "\""
                                   : std::to_string(arg.GetInt());
        }
        calls.push_back(std::string(document["method"].GetString()) + " " + args);
    }
    return calls;
}

class DesktopCompanionTest : public ::testing::Test {
  protected:
    testing_support::TempWritableDir dir;
    companion_testing::ManualTimer timer;
    companion_testing::RecordingCountdownView view;
    int rewards = 0;
    int loads = 0;

    void SetUp() override {
        // The callbacks capture this fixture, which is gone after the test, so TearDown has to
        // remove them from the longer-lived AdManager.
        AdManager::getInstance().onReward = [this] { ++rewards; };
        AdManager::getInstance().onLoad = [this] { ++loads; };
    }
    void TearDown() override {
        AdManager::getInstance().onReward = nullptr;
        AdManager::getInstance().onLoad = nullptr;
    }

    static CompanionSettings settings(bool adsEnabled) {
        CompanionSettings s;
        s.adsEnabled = adsEnabled;
        // In the rewarded video test the first video is ready after 3 seconds, plays for 5, and
        // the next one is ready 6 seconds after that.
        s.adTiming = {3.0f, 6.0f, 5};
        return s;
    }
};

TEST_F(DesktopCompanionTest, EveryAnalyticsEventIsRecordedInTheCompanionsArgumentOrder) {
    DesktopCompanion desktop(settings(false), timer, view);
    tpm::logGameStart(5);
    tpm::logSink("chip", 500, "game", "5");
    tpm::logSource("chip", 1000, "game", "win");
    tpm::logItemPurchase(112);
    tpm::logGameEnd(1, 5);
    // The amount is the second argument of logSink and logSource but comes last in the record:
    // "chip", 500, "game", "5" is written as "chip","game","5",500.
    EXPECT_EQ(recordedCalls(), (std::vector<std::string>{
                                   "logGameStart 5",
                                   "logSink \"chip\",\"game\",\"5\",500",
                                   "logSource \"chip\",\"game\",\"win\",1000",
                                   "logItemPurchase 112",
                                   "logGameEnd 1,5",
                               }));
}

TEST_F(DesktopCompanionTest, NotificationsAreKeptWithTheirDueTime) {
    DesktopCompanion desktop(settings(false), timer, view);
    const auto before = engine::secondsSinceEpoch();
    LocalNotification::show("Get your daily reward now!", 3600, 1);
    LocalNotification::show("Don't forget to get your daily reward!", 60, 2);
    // Showing id 1 again replaces the first notification, so with id 2 cancelled a single one
    // remains, due in 120 seconds and not in 3600.
    LocalNotification::show("Get your daily reward now!", 120, 1);
    LocalNotification::cancel(2);
    const auto after = engine::secondsSinceEpoch();

    const auto kept = companion::NotificationStore::load();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id, 1);
    EXPECT_EQ(kept[0].text, "Get your daily reward now!");
    // The due time comes from the real clock, so it is checked against a range: the clock read
    // before and after the calls, each plus 120.
    EXPECT_GE(kept[0].due, before + 120);
    EXPECT_LE(kept[0].due, after + 120);
    EXPECT_EQ(recordedCalls().back(), "cancelLocalNotification 2");
}

TEST_F(DesktopCompanionTest, ARewardedVideoLoadsPlaysAndPaysThroughTheAdManager) {
    DesktopCompanion desktop(settings(true), timer, view);
    EXPECT_FALSE(tpm::isRewardedAvailable());
    timer.advance(3.0f);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(tpm::isRewardedAvailable());

    tpm::showRewardedAd();
    // Showing the video uses it up, so none is available until the next load.
    EXPECT_FALSE(tpm::isRewardedAvailable());
    EXPECT_TRUE(view.visible);
    timer.advance(5.0f);
    EXPECT_FALSE(view.visible);
    EXPECT_EQ(rewards, 1);

    timer.advance(6.0f);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(tpm::isRewardedAvailable());

    const auto calls = recordedCalls();
    // The searched names end in a space because these calls have no arguments.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "rewardedOnLoad "), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "rewardedOnReward "), calls.end());
}

TEST_F(DesktopCompanionTest, WithAdsOffNoVideoEverBecomesAvailable) {
    DesktopCompanion desktop(settings(false), timer, view);
    timer.advance(60.0f);
    EXPECT_FALSE(tpm::isRewardedAvailable());
    // Asking for a video when none is loaded must open no countdown and pay no reward.
    tpm::showRewardedAd();
    timer.advance(60.0f);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(timer.pendingCount(), 0u);
}

TEST_F(DesktopCompanionTest, OnceTheCompanionIsGoneTheGameCallsNothing) {
    { DesktopCompanion desktop(settings(true), timer, view); }
    // Ten seconds is past the 3 second load time, so a load left behind by the destroyed companion
    // would show up in loads.
    timer.advance(10.0f);
    tpm::logGameStart(3);
    LocalNotification::show("x", 10, 1);
    EXPECT_FALSE(tpm::isRewardedAvailable());
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(recordedCalls().empty());
    EXPECT_TRUE(companion::NotificationStore::load().empty());
}

}  // namespace
