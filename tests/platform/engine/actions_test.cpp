/*
 * Runs engine actions on a node and compares its position, rotation, scale, colour and opacity
 * with values worked out by hand at chosen moments. The fixture supplies node_ inside a running
 * scene_, and time moves only when a test advances the director. Most checks stop partway and
 * again at the end, because an action may be approximate on the way but has to finish exactly.
 * Later tests cover lifetime: replacing, stopping and cloning actions, nodes outside the scene,
 * and steps that remove their own node.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "platform/engine/actions_ease.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/node.h"
#include "platform/engine/progress_timer.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"

namespace {

using namespace engine;

class Actions : public engine_testing::RunningNodeTest {
  protected:
    // The director cuts this span into fixed frames of kFrameStep, so checks partway need a
    // tolerance. A test that wants one long frame calls mainLoop() instead.
    void advance(float seconds) { Director::getInstance().advance(seconds); }
};

TEST_F(Actions, MoveToIsLinearAndEndsExactlyAtItsDuration) {
    node_->runAction(MoveTo::create(1.0f, Vec2(100, 50)));
    advance(0.5f);
    EXPECT_NEAR(node_->getPositionX(), 50, 0.5);
    EXPECT_NEAR(node_->getPositionY(), 25, 0.5);
    advance(0.5f);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 50));
    // A finished action must also leave the node's list, not just stop changing it.
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, EasesShapeTheProgress) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        ActionInterval* (*make)(ActionInterval*);
        float at;
        float expected;
    };
    // Expected progress follows from the rate: in gives 0.5^2 = 0.25 and out gives 0.25^(1/1.5),
    // about 0.40. In-out treats each half apart: at a quarter 0.5 * (2 * 0.25)^2 = 0.125, at three
    // quarters 1 - 0.125 = 0.875, and at half it is 0.5 for any positive rate.
    const Case cases[] = {
        {"in 2 at half", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); },
         0.5f, 0.25f},
        {"out 2 at half",
         [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2); }, 0.5f,
         std::sqrt(0.5f)},
        {"out 1.5 at quarter",
         [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 1.5f); }, 0.25f,
         std::pow(0.25f, 1 / 1.5f)},
        {"inout 2 at quarter",
         [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 2); }, 0.25f,
         0.125f},
        {"inout 2 at three quarters",
         [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 2); }, 0.75f,
         0.875f},
        {"inout 1.6 at half",
         [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 1.6f); }, 0.5f,
         0.5f},
    };
    for (const Case& c : cases) {
        // The previous case left the node at x = 1000, so the start is put back before the next
        // move.
        node_->setPosition(0, 0);
        node_->runAction(c.make(MoveTo::create(1.2f, Vec2(1000, 0))));
        advance(1.2f * c.at);
        EXPECT_NEAR(node_->getPositionX(), 1000 * c.expected, 2) << c.name;
        // This runs past the end on purpose: the node must stop at the target and not overshoot.
        advance(1.2f);
        EXPECT_FLOAT_EQ(node_->getPositionX(), 1000) << c.name;
    }
    // An ease needs an action to shape and a rate other than 0, since easing out raises progress
    // to the power 1 / rate; otherwise create() returns null.
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseOut::create(MoveBy::create(1, Vec2()), 0), nullptr);
}

TEST_F(Actions, SequenceRunsStepsInOrderAtTheirTimes) {
    std::vector<std::string> events;
    node_->runAction(Sequence::create(
        CallFunc::create([&] { events.push_back("start"); }), DelayTime::create(2.0f),
        CallFunc::create([&] { events.push_back("after 2 s"); }), MoveBy::create(0.5f, Vec2(10, 0)),
        CallFunc::create([&] { events.push_back("moved"); }), nullptr));
    // Calls take no time, so the first frame already runs "start". With it the clock reads about
    // 1.97 s after the next advance, just short of the delay's end, and about 2.02 s after the one
    // that follows.
    advance(Director::kFrameStep);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    advance(1.95f);
    EXPECT_EQ(events.size(), 1u);
    advance(0.05f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "after 2 s"}));
    advance(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "after 2 s", "moved"}));
    EXPECT_FLOAT_EQ(node_->getPositionX(), 10);
}

TEST_F(Actions, ALongFrameRunsEveryStepItPasses) {
    int calls = 0;
    node_->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }),
                                      DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })));
    // One frame of 1 s covers the whole 0.2 s sequence. Using advance() would split it into short
    // frames and never make one frame pass several steps.
    Director::getInstance().mainLoop(1.0f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Actions, SpawnLastsAsLongAsItsLongestAction) {
    auto* spawn = Spawn::create(MoveTo::create(0.5f, Vec2(50, 0)), FadeTo::create(1.0f, 0));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    node_->runAction(spawn);
    advance(0.5f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 50);
    // Half of the fade from 255 is 127.5, and the tolerance allows for rounding to a whole
    // opacity. The move has ended by now and must hold its place while the fade goes on.
    EXPECT_NEAR(node_->getOpacity(), 128, 2);
    advance(0.5f);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, RepeatAndRepeatForever) {
    node_->runAction(Repeat::create(MoveBy::create(0.25f, Vec2(10, 0)), 3));
    // Three repeats take 0.75 s. The rest of the 2 s shows that the count is kept: endless repeats
    // would have reached 80.
    advance(2.0f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 30);

    int ticks = 0;
    auto* forever = RepeatForever::create(
        Sequence::create(CallFunc::create([&] { ++ticks; }), DelayTime::create(1.0f)));
    forever->setTag(1234);
    node_->runAction(forever);
    advance(3.5f);
    EXPECT_EQ(ticks, 4);  // at once, then every second
    node_->stopActionByTag(1234);
    // Left running, the action would have ticked three more times by 6.5 s.
    advance(3.0f);
    EXPECT_EQ(ticks, 4);
}

// A stepped fade changes its node only at its steps, by the time gone since
// the one before, tells the loop when the next step is due, and ends where
// the plain fade ends.
TEST_F(Actions, ASteppedActionChangesItsNodeOnlyAtItsSteps) {
    EXPECT_EQ(Stepped::create(nullptr, 15), nullptr);
    EXPECT_EQ(Stepped::create(FadeTo::create(1, 0), 0), nullptr);

    // Ten steps a second means one step every six frames.
    auto* fade = Stepped::create(FadeTo::create(1.0f, 0), 10);
    ASSERT_NE(fade, nullptr);
    node_->runAction(fade);
    EXPECT_NEAR(fade->secondsUntilDue(), 0.1, 1e-6);
    int changes = 0;
    std::uint8_t last = node_->getOpacity();
    for (int frame = 0; frame < 60 && node_->getNumberOfRunningActions() > 0; ++frame) {
        advance(Director::kFrameStep);
        if (node_->getOpacity() != last) ++changes;
        last = node_->getOpacity();
        // Frames count from 0, so this is after three frames, or 0.05 s: no step yet and 0.05 s
        // still to wait. Frame 5 completes the first 0.1 s, and the opacity drops by a tenth to
        // about 229.
        if (frame == 2) {
            EXPECT_EQ(node_->getOpacity(), 255);
            EXPECT_NEAR(fade->secondsUntilDue(), 0.1 - 3 * Director::kFrameStep, 1e-4);
        }
        if (frame == 5) {
            EXPECT_NEAR(node_->getOpacity(), 255 * 0.9, 1);
        }
    }
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    // A long frame is one step that catches up.
    node_->runAction(Stepped::create(FadeTo::create(1.0f, 255), 10));
    advance(0.5f);
    EXPECT_NEAR(node_->getOpacity(), 127, 2);
}

TEST_F(Actions, TagsFindAndStopOnlyTheirAction) {
    auto* move = MoveBy::create(1.0f, Vec2(100, 0));
    move->setTag(123456);
    auto* fade = FadeOut::create(1.0f);
    fade->setTag(7);
    node_->runAction(move);
    node_->runAction(fade);
    EXPECT_EQ(node_->getActionByTag(123456), move);
    EXPECT_EQ(node_->getActionByTag(99), nullptr);
    advance(0.5f);
    node_->stopActionByTag(123456);
    // The move stops halfway while the fade, under another tag, runs on to 0.
    const float stoppedAt = node_->getPositionX();
    advance(1.0f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), stoppedAt);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_EQ(node_->getActionByTag(123456), nullptr);

    // Stop, then start again with the same tag: only the new one runs.
    for (int i = 0; i < 3; ++i) {
        // On the first pass no action has tag 5, and the call does nothing. The three targets are
        // 0, 10 and 20, so ending at 20 shows that the last glide is the one left.
        node_->stopActionByTag(5);
        auto* glide = MoveTo::create(0.3f, Vec2(static_cast<float>(i * 10), 0));
        glide->setTag(5);
        node_->runAction(glide);
    }
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    advance(0.3f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 20);
}

TEST_F(Actions, ReplacedTumbleRunsOnlyTheNewLandingCall) {
    std::vector<int> landed;
    auto tumble = [&](int face, Vec3 rotation) {
        // Stopping by tag drops the whole eased sequence, and with it the landing call at its end.
        node_->stopActionByTag(12345);
        // The parts last 0, 0.9 and 0.3 s, so the ease shapes 1.2 s as a whole. The spin of 5220
        // degrees is 14.5 turns. The call copies face, since the parameter is gone by the time it
        // runs, while landed outlives the action and is captured by reference.
        auto* action = EaseInOut::create(
            Sequence::create(RotateBy::create(0, Vec3(45, 45, 30)),
                             RotateBy::create(0.9f, Vec3(0, 0, 5220)),
                             RotateTo::create(0.3f, rotation),
                             CallFunc::create([&landed, face] { landed.push_back(face); })),
            1.6f);
        action->setTag(12345);
        node_->runAction(action);
    };
    tumble(3, Vec3(90, 0, 0));
    advance(0.5f);
    tumble(6, Vec3(180, 0, 180));
    advance(1.5f);
    EXPECT_EQ(landed, std::vector<int>{6});
    const Vec3 r = node_->getRotation3D();
    // The final angle may differ from the target by whole turns, so the remainder by 360 is
    // compared with 0; an angle of -180 counts as 180.
    EXPECT_NEAR(std::remainder(r.x - 180, 360.0f), 0, 0.01);
    EXPECT_NEAR(std::remainder(r.y, 360.0f), 0, 0.01);
    EXPECT_NEAR(std::remainder(r.z - 180, 360.0f), 0, 0.01);
}

TEST_F(Actions, RotationsTurnTheShortWayAndAddUp) {
    node_->setRotation(350);
    node_->runAction(RotateTo::create(0.2f, 10));
    advance(0.1f);
    EXPECT_NEAR(node_->getRotation(), 360, 0.5);  // through 0, not back through 180
    advance(0.1f);
    EXPECT_NEAR(std::remainder(node_->getRotation() - 10, 360.0f), 0, 0.01);

    node_->setRotation3D(Vec3(0, 0, 0));
    node_->runAction(RotateBy::create(0.5f, Vec3(0, 0, 720)));
    advance(0.5f);
    // RotateBy adds its angle as given, so two full turns read 720 and are not reduced to 0.
    EXPECT_FLOAT_EQ(node_->getRotation3D().z, 720);
}

TEST_F(Actions, ScaleTintFadeJumpAndProgressReachTheirEnds) {
    Sprite* bar = Sprite::create();
    ProgressTimer* timer = ProgressTimer::create(bar);
    scene_->addChild(timer);
    // ScaleBy multiplies, so starting from 2 the factor 1.5 must end at 3. The scale, tint and
    // jump share one node and must not disturb each other.
    node_->setScale(2);
    node_->runAction(ScaleBy::create(0.5f, 1.5f));
    node_->runAction(TintTo::create(0.5f, 100, 150, 200));
    node_->runAction(JumpBy::create(0.5f, Vec2(40, 0), 10, 2));
    timer->runAction(ProgressFromTo::create(0.5f, 0, 80));
    advance(0.125f);
    EXPECT_GT(node_->getPositionY(), 5);  // in the air, half way up the first hop
    advance(0.375f);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 3);
    EXPECT_EQ(node_->getColor(), (Color3B{100, 150, 200}));
    EXPECT_EQ(node_->getPosition(), Vec2(40, 0));
    EXPECT_FLOAT_EQ(timer->getPercentage(), 80);
    // ProgressTo starts from the current percentage, here 80, and can also run downwards.
    timer->runAction(ProgressTo::create(0.2f, 30));
    advance(0.2f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 30);
}

TEST_F(Actions, ZeroLengthActionsTakeEffectWhenRunEvenOffScreen) {
    Node* detached = Node::create();  // as a die is turned before its scene runs
    detached->runAction(RotateTo::create(0, Vec3(90, 0, 180)));
    detached->runAction(TintTo::create(0, 10, 20, 30));
    // No frame has run since runAction(), so the change was made inside that call and the action
    // was not kept.
    EXPECT_EQ(detached->getRotation3D(), Vec3(90, 0, 180));
    EXPECT_EQ(detached->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(detached->getNumberOfRunningActions(), 0u);

    // A group whose members all have zero length is itself zero length and takes effect at once
    // too.
    node_->runAction(Spawn::create(MoveTo::create(0, Vec2(7, 8)), FadeTo::create(0, 40), nullptr));
    EXPECT_EQ(node_->getPosition(), Vec2(7, 8));
    EXPECT_EQ(node_->getOpacity(), 40);
}

TEST_F(Actions, ScaleToInTheFlatLeavesTheDepthScale) {
    node_->setScale(50);
    node_->runAction(ScaleTo::create(0.2f, 60, 70));
    advance(0.2f);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 60);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 70);
    EXPECT_FLOAT_EQ(node_->getScaleZ(), 50);
    // Running a clone checks that the copy carries the third axis as well, and not just x and y.
    node_->runAction(ScaleTo::create(0.2f, 2, 3, 4)->clone());
    advance(0.2f);
    EXPECT_FLOAT_EQ(node_->getScaleZ(), 4);
}

TEST_F(Actions, ReverseUndoesAndExistsOnlyWhereItCan) {
    node_->setPosition(5, 5);
    auto* there = Sequence::create(MoveBy::create(0.2f, Vec2(10, 0)), ScaleBy::create(0.2f, 2));
    // Reversing turns the order of the steps around as well as each step: scale back by half, then
    // move back by 10. All four take 0.8 s, within the 1 s advanced.
    node_->runAction(Sequence::create(there, there->reverse()));
    advance(1.0f);
    EXPECT_NEAR(node_->getPositionX(), 5, 1e-4);
    EXPECT_NEAR(node_->getScaleX(), 1, 1e-5);

    Log::takeRecent();
    EXPECT_EQ(JumpTo::create(1, Vec2(), 1, 1)->reverse(), nullptr);
    // MoveTo knows only its target, not where it came from, so it has no reverse, and one such
    // step leaves the whole sequence without one.
    EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2()), DelayTime::create(1))->reverse(),
              nullptr);
    EXPECT_NE(Log::takeRecent().find("cannot be reversed"), std::string::npos);
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
}

TEST_F(Actions, ClonesRunIndependently) {
    auto* move = MoveBy::create(0.5f, Vec2(10, 0));
    Node* other = Node::create();
    scene_->addChild(other);
    node_->runAction(move);
    // An action keeps the progress and starting point of one node, so a second node needs its own
    // copy.
    other->runAction(move->clone());
    advance(0.5f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 10);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10);
}

TEST_F(Actions, WaitWhileTheNodeIsOutsideTheRunningScene) {
    Node* detached = Node::create();
    detached->runAction(MoveTo::create(0.5f, Vec2(10, 0)));
    advance(1.0f);
    // The second spent outside the scene does not count; once added, the node still needs the full
    // 0.5 s.
    EXPECT_FLOAT_EQ(detached->getPositionX(), 0);
    scene_->addChild(detached);
    advance(0.5f);
    EXPECT_FLOAT_EQ(detached->getPositionX(), 10);
}

TEST_F(Actions, AStepMayRemoveItsOwnNode) {
    // The destructor writes through freed, so the pointer has to be set before the node can be
    // destroyed.
    struct Probe : Node {
        bool* freed = nullptr;
        ~Probe() override { *freed = true; }
    };
    bool freed = false;
    auto* probe = new Probe();
    probe->freed = &freed;
    probe->autorelease();
    scene_->addChild(probe);
    bool after = false;
    // RemoveSelf takes away the node while its own sequence is being stepped, so the engine must
    // not touch freed memory on the way back.
    probe->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                      CallFunc::create([&] { after = true; })));
    advance(0.2f);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(after);  // removal with cleanup stops the rest of the sequence

    int calls = 0;
    // Here the node survives, but the callback stops the sequence it belongs to; the second call
    // must not run even though it is due in the same frame.
    node_->runAction(Sequence::create(CallFunc::create([&] {
                                          ++calls;
                                          node_->stopAllActions();
                                      }),
                                      CallFunc::create([&] { ++calls; })));
    advance(0.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
