#include "platform/engine/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_support.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/camera.h"
#include "platform/engine/layer.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"

namespace {

using namespace engine;

// Counts its own lifetime.
class Tracked : public Node {
  public:
    static Tracked* create(int* alive) {
        auto* node = new Tracked(alive);
        return handOver(node, node->init());
    }
    std::vector<std::string>* events = nullptr;
    // The base runs first here and last in onExit, so both records are made between the two base
    // calls.
    void onEnter() override {
        Node::onEnter();
        if (events) events->push_back(getName() + " enter");
    }
    void onExit() override {
        if (events) events->push_back(getName() + " exit");
        Node::onExit();
    }

  private:
    explicit Tracked(int* alive) : alive_(alive) { ++*alive_; }
    // Private, so a test can neither delete a node nor put one on the stack; its end comes from
    // the engine letting go of it.
    ~Tracked() override { --*alive_; }
    int* alive_;
};

class Frames : public engine_testing::EngineTest {};

TEST_F(Frames, CreatedNodesNobodyKeptAreFreedAtTheEndOfTheFrame) {
    int alive = 0;
    Tracked::create(&alive);
    Tracked* kept = Tracked::create(&alive);
    // The director holds the scene and the scene holds kept, so that node survives the frame while
    // its sibling, which has no parent, does not.
    Scene* scene = runSceneWithOrthoCamera();
    scene->addChild(kept);
    Sprite::create("missing.png");  // an empty sprite, freed as well
    EXPECT_EQ(alive, 2);
    Director::getInstance().mainLoop(0);
    EXPECT_EQ(alive, 1);
    // The parent was the last owner: the node is freed inside this call, without waiting for a
    // frame, and kept must not be used afterwards.
    kept->removeFromParent();
    EXPECT_EQ(alive, 0);
}

TEST_F(Frames, ReplaceSceneTakesOverAtTheEndOfTheFrame) {
    int alive = 0;
    std::vector<std::string> events;
    Scene* first = Scene::create();
    Tracked* a = Tracked::create(&alive);
    ASSERT_NE(a, nullptr);
    a->setName("a");
    a->events = &events;
    first->addChild(a);
    Director::getInstance().runWithScene(first);
    EXPECT_EQ(Director::getInstance().getRunningScene(), first);

    Scene* second = Scene::create();
    Tracked* b = Tracked::create(&alive);
    ASSERT_NE(b, nullptr);
    b->setName("b");
    b->events = &events;
    second->addChild(b);
    // Asked from inside an action of the running scene, twice in one frame:
    // the scene that asks keeps running until its frame ends.
    bool stillThere = false;
    first->runAction(CallFunc::create([&] {
        Director::getInstance().replaceScene(second);
        Director::getInstance().replaceScene(second);
        stillThere = Director::getInstance().getRunningScene() == first && a->isRunning();
    }));
    Director::getInstance().mainLoop(Director::kFrameStep);
    EXPECT_TRUE(stillThere);
    EXPECT_EQ(Director::getInstance().getRunningScene(), second);
    EXPECT_EQ(events, (std::vector<std::string>{"a enter", "a exit", "b enter"}));
    EXPECT_EQ(alive, 1);                           // the old scene and its children are gone
    Director::getInstance().replaceScene(second);  // already running: nothing happens
    Director::getInstance().mainLoop(Director::kFrameStep);
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(events.size(), 3u);
    b->events = nullptr;
}

TEST_F(Frames, TheVirtualClockStepsInFixedFrames) {
    runSceneWithOrthoCamera();
    auto& director = Director::getInstance();
    const unsigned long before = director.getFrameCount();
    // 2 s in 120 frames makes the step 1/60 s; a span of zero adds no frame.
    director.advance(2.0f);
    EXPECT_EQ(director.getFrameCount() - before, 120u);
    EXPECT_NEAR(director.getTotalTime(), 2.0, 1e-4);
    director.advance(0);
    EXPECT_EQ(director.getFrameCount() - before, 120u);
}

TEST_F(Frames, AStoppedLoopAdvancesNothing) {
    Scene* scene = runSceneWithOrthoCamera();
    int calls = 0;
    // Due after 2.5 s of running time: 1.0 before the stop plus 1.4 after it is 2.4, still short,
    // and the last 0.1 reaches it. Had the 10 s while stopped counted, the call would have come
    // early.
    scene->runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([&] { ++calls; })));
    auto& director = Director::getInstance();
    director.advance(1.0f);
    director.stopAnimation();
    director.advance(10.0f);
    EXPECT_EQ(calls, 0);
    // A negative answer means that no frame is due at all, here because the loop is stopped and
    // below because nothing is scheduled.
    EXPECT_LT(director.secondsUntilNextFrame(), 0);
    director.startAnimation();
    director.advance(1.4f);
    EXPECT_EQ(calls, 0);
    director.advance(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Frames, OnlyAChangedPictureIsDrawnAndTheLoopSleepsUntilTheNextTimer) {
    engine_testing::RecordingBackend backend;
    auto& director = Director::getInstance();
    director.setRenderBackend(&backend);
    Scene* scene = runSceneWithOrthoCamera();
    director.mainLoop(Director::kFrameStep);
    EXPECT_EQ(backend.presented, 1);
    director.mainLoop(Director::kFrameStep);
    EXPECT_EQ(backend.presented, 1);  // nothing changed
    EXPECT_FALSE(director.needsRedraw());
    EXPECT_LT(director.secondsUntilNextFrame(), 0);

    scene->scheduleOnce([](float) {}, 3.0f, "later");
    EXPECT_NEAR(director.secondsUntilNextFrame(), 3.0, 1e-6);

    // Something that shows: a node drawing nothing leaves the picture as it is.
    Node* node = LayerColor::create(Color4B{10, 20, 30, 255}, 40, 40);
    node->setCameraMask(2);
    scene->addChild(node);
    EXPECT_TRUE(director.needsRedraw());
    director.mainLoop(Director::kFrameStep);
    EXPECT_EQ(backend.presented, 2);

    node->runAction(MoveBy::create(0.1f, Vec2(5, 0)));
    EXPECT_EQ(director.secondsUntilNextFrame(), 0);
    for (int i = 0; i < 10; ++i) director.mainLoop(Director::kFrameStep);
    EXPECT_GE(backend.presented, 8);
    const int settled = backend.presented;
    director.mainLoop(Director::kFrameStep);
    director.mainLoop(Director::kFrameStep);
    EXPECT_LE(backend.presented, settled + 1);

    // A countdown that only waits between its ticks keeps the loop stepping
    // but draws only when a tick changes something.
    const int beforeWaiting = backend.presented;
    node->runAction(
        RepeatForever::create(Sequence::create(CallFunc::create([] {}), DelayTime::create(1.0f))));
    EXPECT_EQ(director.secondsUntilNextFrame(), 0);
    for (int i = 0; i < 120; ++i) director.mainLoop(Director::kFrameStep);
    EXPECT_EQ(backend.presented, beforeWaiting);

    // Opacity and colour set again to what they are draw nothing new.
    node->stopAllActions();
    node->setOpacity(node->getOpacity());
    node->setColor(node->getColor());
    EXPECT_FALSE(director.needsRedraw());
    node->setOpacity(100);
    EXPECT_TRUE(director.needsRedraw());
}

// A perspective preview framed by a strip of the screen: what the camera
// looks at is drawn in the middle of the strip, and a point beside it moves
// across the strip, not across the whole screen.
TEST_F(Frames, ACameraWithItsOwnViewportProjectsIntoIt) {
    auto& director = Director::getInstance();
    director.setFrameSize(1920, 1080);
    Camera* camera = Camera::createPerspective(40, 8, 1, 1000);
    camera->setPosition3D(Vec3(500, 300, 200));
    camera->lookAt(Vec3(500, 300, 0));
    // In design units with y up: the strip reaches from 40 to 160, and 540 - 160 gives the 380
    // below the top. The frame is twice the 960 x 540 design size, so that is 760 pixels. Its
    // shape, 960 / 120 = 8, matches the camera's aspect ratio.
    camera->setViewport(Rect(0, 40, 960, 120));
    // The strip in pixels: 1920 wide, 240 high, its top 380 design units
    // below the top of the design area.
    EXPECT_EQ(director.getViewportInPixels(*camera), Rect(0, 760, 1920, 240));
    const Vec2 middle = director.projectToPixels(*camera, Vec3(500, 300, 0));
    EXPECT_NEAR(middle.x, 960, 0.01f);
    // Pixels count y downwards: the strip's top at 760 plus half its height of 240.
    EXPECT_NEAR(middle.y, 880, 0.01f);
    const Vec2 right = director.projectToPixels(*camera, Vec3(520, 300, 0));
    EXPECT_GT(right.x, middle.x);
    EXPECT_NEAR(right.y, 880, 0.01f);

    camera->clearViewport();
    EXPECT_EQ(director.getViewportInPixels(*camera), director.getViewportInPixels());
    const Vec2 whole = director.projectToPixels(*camera, Vec3(500, 300, 0));
    EXPECT_NEAR(whole.x, 960, 0.01f);
    EXPECT_NEAR(whole.y, 540, 0.01f);
}

TEST_F(Frames, DesignSizeVisibleAreaAndBadValues) {
    auto& director = Director::getInstance();
    director.setFrameSize(2340, 1080);
    // 2340 / 1170 and 1080 / 540 are both 2, so the shapes agree and NO_BORDER has nothing to
    // crop: the visible area is the whole design area, with its origin at zero.
    director.setDesignResolutionSize(1170, 540, ResolutionPolicy::NO_BORDER);
    EXPECT_EQ(director.getVisibleSize(), Size(1170, 540));
    EXPECT_EQ(director.getVisibleOrigin(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(director.getDesignScale(), 2);
    // Empties the log first, so that the "ignored" found below stems from the bad values that
    // follow.
    Log::takeRecent();
    director.setFrameSize(0, -1);
    director.setContentScaleFactor(0);
    director.runWithScene(nullptr);
    EXPECT_EQ(director.getFrameSize(), Size(2340, 1080));
    EXPECT_FLOAT_EQ(director.getContentScaleFactor(), 1);
    EXPECT_NE(Log::takeRecent().find("ignored"), std::string::npos);
}

}  // namespace
