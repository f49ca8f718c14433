/*
 * Drives RewardedAdSimulator through its whole cycle on a virtual clock, with a view that records
 * the countdown. start() schedules the first load, show() uses up the loaded video, and the end of
 * the countdown hides the view, pays the reward and leads to the next load.
 */
#include "platform/companion/rewarded_ad_simulator.h"

#include <gtest/gtest.h>

#include "platform/companion/ad_test_doubles.h"

namespace companion {
namespace {

using companion_testing::ManualTimer;
using companion_testing::RecordingCountdownView;

class RewardedAdSimulatorTest : public ::testing::Test {
  protected:
    // The timer and view are fixture members, so they outlive the simulator that a test holds
    // locally.
    ManualTimer timer;
    RecordingCountdownView view;
    int loaded = 0;
    int rewarded = 0;
    // First load after 2 s, later loads 4 s after a video ends, and a countdown from 3.
    RewardedAdSimulator::Timing timing{2.0f, 4.0f, 3};

    std::unique_ptr<RewardedAdSimulator> makeSimulator() {
        return std::make_unique<RewardedAdSimulator>(
            timing, timer, view,
            RewardedAdSimulator::Events{[this] { ++loaded; }, [this] { ++rewarded; }});
    }
};

TEST_F(RewardedAdSimulatorTest, AVideoLoadsPlaysWithACountdownPaysAndTheNextOneLoads) {
    auto ads = makeSimulator();
    ads->start();
    timer.advance(1.9f);
    EXPECT_FALSE(ads->isAvailable());
    EXPECT_EQ(loaded, 0);
    timer.advance(0.1f);
    EXPECT_TRUE(ads->isAvailable());
    EXPECT_EQ(loaded, 1);

    ads->show();
    EXPECT_FALSE(ads->isAvailable());
    EXPECT_TRUE(view.visible);
    // At 2.5 s the countdown has reached 1, but the reward is due at 3 s.
    timer.advance(2.5f);
    EXPECT_EQ(rewarded, 0);
    EXPECT_TRUE(view.visible);
    timer.advance(0.5f);
    EXPECT_EQ(view.shown, (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(view.visible);
    EXPECT_EQ(rewarded, 1);

    timer.advance(3.9f);
    EXPECT_FALSE(ads->isAvailable());
    timer.advance(0.1f);
    EXPECT_TRUE(ads->isAvailable());
    EXPECT_EQ(loaded, 2);
}

TEST_F(RewardedAdSimulatorTest, ShowingWithoutAnAvailableVideoDoesNothing) {
    auto ads = makeSimulator();
    // Of the four shows, the first two come before a video has loaded and the last while one is
    // playing, so only the third counts.
    ads->show();
    ads->start();
    ads->show();
    timer.advance(2.0f);
    ads->show();
    ads->show();
    timer.advance(10.0f);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(view.shown, (std::vector<int>{3, 2, 1}));
}

TEST_F(RewardedAdSimulatorTest, StartingTwiceLoadsOneVideo) {
    auto ads = makeSimulator();
    ads->start();
    ads->start();
    EXPECT_EQ(timer.pendingCount(), 1u);
}

TEST_F(RewardedAdSimulatorTest, PendingStepsOfADestroyedSimulatorAreDropped) {
    auto ads = makeSimulator();
    ads->start();
    timer.advance(2.0f);
    ads->show();
    ads.reset();
    // The timer still holds the callbacks, and 20 s is past both the end of the video and the next
    // load. They must notice that their simulator is gone.
    timer.advance(20.0f);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(loaded, 1);
}

}  // namespace
}  // namespace companion
