/*
 * Checks timers on a running node and on the Scheduler itself by moving the engine's clock with
 * Director::advance and counting callbacks. A node's timers are known by key and depend on the
 * node: they stop while it is paused and end when it is removed.
 */
#include "platform/engine/scheduler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_test_support.h"
#include "platform/engine/director.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"

namespace {

using namespace engine;

using Schedules = engine_testing::RunningNodeTest;

TEST_F(Schedules, IntervalsCountTicksAndPassTheElapsedTime) {
    std::vector<float> calls;
    node_->schedule([&](float dt) { calls.push_back(dt); }, 1.0f, "countdown");
    Director::getInstance().advance(3.5f);
    ASSERT_EQ(calls.size(), 3u);
    // A call can only fall on a tick, so the time passed in may differ slightly from the interval.
    for (float dt : calls) EXPECT_NEAR(dt, 1.0f, 0.02f);
    EXPECT_TRUE(node_->isScheduled("countdown"));
    node_->unschedule("countdown");
    Director::getInstance().advance(2.0f);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(node_->isScheduled("countdown"));
}

TEST_F(Schedules, OnceRepeatDelayAndReplacementByKey) {
    int once = 0, repeated = 0, replaced = 0;
    node_->scheduleOnce([&](float) { ++once; }, 0.3f, "once");
    // The 2 counts repeats after the first call, so the callback runs three times, first after the
    // delay of 1.0 s.
    node_->schedule([&](float) { ++repeated; }, 0.5f, 2, 1.0f, "three calls");
    node_->schedule([&](float) { replaced += 100; }, 0.1f, "same");
    node_->schedule([&](float) { replaced += 1; }, 0.1f, "same");
    Director::getInstance().advance(0.25f);
    EXPECT_EQ(once, 0);
    Director::getInstance().advance(0.1f);
    EXPECT_EQ(once, 1);
    Director::getInstance().advance(5.0f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);  // at 1.0, 1.5 and 2.0 s
    EXPECT_GT(replaced, 0);
    // About 5.35 s at 0.1 s allow at most some 53 calls adding 1 each. One call of the replaced
    // callback would add 100 at once.
    EXPECT_LT(replaced, 100);
    EXPECT_FALSE(node_->isScheduled("once"));
}

TEST_F(Schedules, PausedWithTheNodeAndGoneWithItsCleanup) {
    int ticks = 0;
    node_->schedule([&](float) { ++ticks; }, 0.5f, "tick");
    node_->pause();
    Director::getInstance().advance(2.0f);
    EXPECT_EQ(ticks, 0);
    node_->resume();
    Director::getInstance().advance(1.0f);
    // Time spent paused is not made up for: only the second after resuming counts, two ticks of
    // 0.5 s.
    EXPECT_EQ(ticks, 2);
    // Keeps the node alive after its removal, so it can still be asked about its timers.
    const RefPtr<Node> keep(node_);
    node_->removeFromParent();
    Director::getInstance().advance(2.0f);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(node_->isScheduled("tick"));
}

TEST_F(Schedules, ACallbackMayUnscheduleItselfAndOthers) {
    int a = 0, b = 0;
    node_->schedule(
        [&](float) {
            ++a;
            // The callback goes on using its captures after this line, so the scheduler has to
            // keep a running function alive until it returns.
            node_->unschedule("a");
            node_->unschedule("b");
        },
        0.1f, "a");
    node_->schedule([&](float) { ++b; }, 0.1f, "b");
    Director::getInstance().advance(1.0f);
    EXPECT_EQ(a, 1);
    // Both timers are due on the same tick; b must be dropped even though its turn is next.
    EXPECT_EQ(b, 0);
}

TEST_F(Schedules, GlobalTargetsAndTheTimeToTheNextCall) {
    Scheduler& scheduler = Scheduler::getInstance();
    int owner = 0;
    int calls = 0;
    // A negative time means that no timer is waiting.
    EXPECT_LT(scheduler.secondsUntilNextTimer(), 0);
    scheduler.schedule([&](float) { ++calls; }, &owner, 2.0f, Scheduler::kRepeatForever, 0, false,
                       "reminder");
    EXPECT_NEAR(scheduler.secondsUntilNextTimer(), 2.0, 1e-6);
    Director::getInstance().advance(0.5f);
    EXPECT_NEAR(scheduler.secondsUntilNextTimer(), 1.5, 0.02);
    Director::getInstance().advance(1.5f);
    EXPECT_EQ(calls, 1);
    // The timer repeats for ever and is still waiting after its first call, so it must go before
    // the locals it refers to do.
    scheduler.unscheduleAllForTarget(&owner);
    EXPECT_LT(scheduler.secondsUntilNextTimer(), 0);
}

}  // namespace
