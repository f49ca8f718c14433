// The harness itself: what a test drives through it must reach the scene
// the way a player's finger and the frame loop do.

#include "support/stage.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "model/storage/storage.h"
#include "platform/engine/camera.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/services/random.h"
#include "support/documents.h"
#include "support/failure_screenshot.h"
#include "support/node_path.h"
#include "support/offscreen_renderer.h"
#include "support/png_image.h"

namespace {

using engine::Color4B;
using engine::TouchPhase;
using engine::Vec2;
using testing_support::Pixel;
using testing_support::Stage;

// One touch event as a patch received it: the location is in design coordinates, and the frame
// count lets a test tell whether two events fell in the same frame.
struct HeardTouch {
    TouchPhase phase;
    Vec2 location;
    unsigned long frame;
};

// A scene as the game's screens build theirs: an orthographic camera of
// flag 2 at (0, 0, 300) over the design area, one layer "menuScene" seen
// by it.
engine::Layer* sceneWithLayer(Stage& stage) {
    engine::Scene* scene = engine::Scene::create();
    // The depth range 1 to 1000 holds the plane z = 0, which is 300 away from the camera.
    auto* camera = engine::Camera::createOrthographic(960, 540, 1, 1000);
    camera->setCameraFlag(engine::CameraFlag::USER1);
    camera->setPosition3D(engine::Vec3(0, 0, 300));
    scene->addChild(camera);
    engine::Layer* layer = engine::LayerColor::create(Color4B{20, 80, 200, 255}, 960, 540);
    layer->setName("menuScene");
    scene->addChild(layer);
    // Passed down to the children that exist at this moment, so it has to follow both addChild
    // calls. Nodes added later keep their own mask unless the test sets it.
    scene->setCameraMask(static_cast<unsigned short>(engine::CameraFlag::USER1), true);
    stage.run(scene);
    return layer;
}

// A 100 x 60 patch that claims the touches starting on it and keeps them.
engine::Node* touchPatch(engine::Node* parent, Vec2 position, std::vector<HeardTouch>& heard) {
    engine::Node* patch = engine::LayerColor::create(Color4B{200, 30, 30, 255}, 100, 60);
    patch->setPosition(position);
    // The scene's mask was handed down before this patch existed; without the copy the layer's
    // camera would not draw it.
    patch->setCameraMask(parent->getCameraMask());
    parent->addChild(patch);
    // The listeners hold copies of this lambda, but each copy refers to the caller's vector, which
    // must live as long as touches are sent.
    auto hear = [&heard](TouchPhase phase, engine::Touch* touch) {
        heard.push_back(
            {phase, touch->getLocation(), engine::Director::getInstance().getFrameCount()});
    };
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and its moves and end then come here even when the finger
    // has left the patch; the drag test relies on that. Returning false leaves the later events of
    // that touch unheard.
    listener->onTouchBegan = [patch, hear](engine::Touch* touch, engine::Event*) {
        const Vec2 local = patch->convertTouchToNodeSpace(touch);
        if (!engine::Rect(Vec2(0, 0), patch->getContentSize()).containsPoint(local)) return false;
        hear(TouchPhase::Began, touch);
        return true;
    };
    listener->onTouchMoved = [hear](engine::Touch* t, engine::Event*) {
        hear(TouchPhase::Moved, t);
    };
    listener->onTouchEnded = [hear](engine::Touch* t, engine::Event*) {
        hear(TouchPhase::Ended, t);
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, patch);
    return patch;
}

// Locations went from design units to pixels and back, so they are compared with a small tolerance
// rather than exactly.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// The button hangs below a holder without a name, so the paths that reach it prove that a step may
// skip levels. The failure of node() is expected to contain the name of another node, which shows
// that it prints the tree.
TEST(StageNodesTest, FindsNodesByNameAndTagPaths) {
    Stage stage(testing_support::recordingRenderer());
    engine::Layer* layer = sceneWithLayer(stage);
    engine::Node* bar = engine::Node::create();
    bar->setName("scoreBar");
    layer->addChild(bar);
    engine::Node* holder = engine::Node::create();
    bar->addChild(holder);
    engine::Node* button = engine::Node::create();
    button->setTag(7);
    button->setName("play");
    holder->addChild(button);

    EXPECT_EQ(stage.find("menuScene/scoreBar"), bar);
    EXPECT_EQ(stage.find("scoreBar"), bar) << "a step reaches any depth";
    EXPECT_EQ(stage.find("menuScene/#7"), button);
    EXPECT_EQ(stage.find("scoreBar/play"), button);
    EXPECT_EQ(stage.find("#7"), button);
    EXPECT_EQ(stage.find("play/scoreBar"), nullptr) << "steps go down only";
    EXPECT_EQ(stage.find("menuScene/#8"), nullptr);
    EXPECT_EQ(stage.find("#x"), nullptr) << "not a tag, and no node has that name";

    const std::string tree = testing_support::describeTree(layer);
    EXPECT_NE(tree.find("\"scoreBar\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("\"play\" #7"), std::string::npos) << tree;
    EXPECT_NONFATAL_FAILURE(stage.node("menuScene/missing"), "\"scoreBar\"");
}

// The frame is larger than the design and of another shape, so the design
// area is scaled and cropped: a tap must still land on the node's centre.
TEST(StageTouchTest, TapLandsOnTheNodeCentreThroughTheRealDispatch) {
    // The scale is the larger of 1280 / 960 and 800 / 540, here 1.4815, which makes the design
    // area 1422.2 pixels wide and cuts it at the sides.
    Stage stage(testing_support::recordingRenderer(1280, 800));
    engine::Layer* layer = sceneWithLayer(stage);
    std::vector<HeardTouch> heard;
    engine::Node* patch = touchPatch(layer, Vec2(300, 200), heard);
    patch->setName("patch");

    stage.tap("menuScene/patch");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].phase, TouchPhase::Began);
    EXPECT_EQ(heard[1].phase, TouchPhase::Ended);
    // The patch starts at (300, 200) and measures 100 x 60, so its centre is (300 + 50, 200 + 30).
    expectNear(heard[0].location, Vec2(350, 230));
    EXPECT_EQ(heard[0].frame, heard[1].frame) << "a tap takes no frame";

    // Beside the patch nothing is claimed.
    heard.clear();
    // Ten units left of the patch's edge at x = 300, so the began handler returns false and no end
    // is heard either.
    stage.tapAt(stage.pixelOf(Vec2(290, 200)));
    EXPECT_TRUE(heard.empty());
    // Neither can a hidden node, nor one no camera draws.
    patch->setVisible(false);
    EXPECT_NONFATAL_FAILURE(stage.tap(patch), "hidden");
    EXPECT_TRUE(heard.empty());
    // Visible, but with a mask that matches no camera of the scene, so it passes the hidden check
    // and fails at the next one.
    engine::Node* unseen = engine::Node::create();
    unseen->setCameraMask(static_cast<unsigned short>(engine::CameraFlag::USER5));
    layer->addChild(unseen);
    EXPECT_NONFATAL_FAILURE(stage.tap(unseen), "no camera draws");
}

// A camera drawing into its own part of the screen (the bottom-right
// quarter of the design area): the node's screen point is where the frame
// drew it, not where the whole-area projection would put it.
TEST(StageTouchTest, ScreenPointFollowsACameraWithItsOwnViewport) {
    Stage stage(testing_support::recordingRenderer(1280, 800));
    engine::Scene* scene = engine::Scene::create();
    auto* camera = engine::Camera::createOrthographic(480, 270, 1, 1000);
    camera->setCameraFlag(engine::CameraFlag::USER2);
    camera->setPosition3D(engine::Vec3(0, 0, 300));
    camera->setViewport(engine::Rect(480, 0, 480, 270));
    scene->addChild(camera);
    engine::Node* patch = engine::LayerColor::create(Color4B{200, 30, 30, 255}, 100, 60);
    patch->setPosition(Vec2(100, 50));
    scene->addChild(patch);
    scene->setCameraMask(static_cast<unsigned short>(engine::CameraFlag::USER2), true);
    stage.run(scene);
    // run() has already drawn one frame and this draws a second, yet one call is expected below:
    // the patch in the latest frame.
    stage.frame();

    const auto& drawn = static_cast<testing_support::RecordingBackend&>(stage.renderer().backend());
    ASSERT_EQ(drawn.calls.size(), 1u);
    // The recorded call tells where the patch was really drawn, which makes it the reference for
    // the projected point.
    const Pixel point = stage.screenPointOf(patch);
    EXPECT_NEAR(point.x, drawn.calls[0].centreX(), 0.01f);
    EXPECT_NEAR(point.y, drawn.calls[0].centreY(), 0.01f);
    // 1280 x 800 crops a 1422.2 x 800 design area; the quarter starts at its
    // middle, and the camera shows its 480 x 270 box there at full size.
    const Pixel whole = stage.pixelOf(Vec2(150, 80));
    // The patch's centre is (150, 80) in its own box. The viewport starts at x = 480, so the point
    // lies 480 * 1.4815 = 711.1 pixels further right, while y stays the same because the viewport
    // starts at 0 there.
    const float scale = 800.0f / 540.0f;
    EXPECT_NEAR(point.x, whole.x + 480 * scale, 0.01f);
    EXPECT_NEAR(point.y, whole.y, 0.01f);
}

TEST(StageTouchTest, DragDeliversExactlyTheMovesOnePerFrame) {
    Stage stage(testing_support::recordingRenderer());
    engine::Layer* layer = sceneWithLayer(stage);
    std::vector<HeardTouch> heard;
    engine::Node* patch = touchPatch(layer, Vec2(100, 100), heard);
    engine::Node* target = engine::Node::create();
    target->setPosition(Vec2(600, 400));
    layer->addChild(target);

    // Five moves make seven events: the begin, the moves and the end. The target has no size, so
    // its centre is its position (600, 400).
    stage.drag(patch, target, 5);
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_EQ(heard.front().phase, TouchPhase::Began);
    expectNear(heard.front().location, Vec2(150, 130));
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(heard[i].phase, TouchPhase::Moved);
        // Each move is sent after a frame of its own, so the count rises by exactly one from the
        // event before, the begin included.
        EXPECT_EQ(heard[i].frame, heard[i - 1].frame + 1) << "move " << i;
    }
    // heard[3] is the third of five moves, t = 3 / 5 = 0.6, which gives (420, 292).
    expectNear(heard[3].location, Vec2(150 + 450 * 0.6f, 130 + 270 * 0.6f));
    expectNear(heard[5].location, Vec2(600, 400));
    EXPECT_EQ(heard.back().phase, TouchPhase::Ended);

    // A finger kept down ends nothing.
    heard.clear();
    // The patch does not follow the finger, so it is still at its old place and can be grabbed
    // again. Begin and two moves make three events.
    stage.drag(patch, target, 2, false);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back().phase, TouchPhase::Moved);
}

TEST(StageInputTest, BackKeyIsPressedAndReleased) {
    Stage stage(testing_support::recordingRenderer());
    engine::Layer* layer = sceneWithLayer(stage);
    std::vector<std::pair<bool, engine::KeyCode>> keys;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [&keys](engine::KeyCode code, engine::Event*) {
        keys.emplace_back(true, code);
    };
    listener->onKeyReleased = [&keys](engine::KeyCode code, engine::Event*) {
        keys.emplace_back(false, code);
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, layer);

    stage.pressBack();
    // Comparing the whole list checks the order and also that no further key event arrives.
    const std::vector<std::pair<bool, engine::KeyCode>> expected = {{true, engine::KeyCode::Back},
                                                                    {false, engine::KeyCode::Back}};
    EXPECT_EQ(keys, expected);
}

TEST(StageClockTest, AdvanceRunsWholeFramesOfTheVirtualClock) {
    Stage stage(testing_support::recordingRenderer());
    engine::Layer* layer = sceneWithLayer(stage);
    int ticks = 0;
    layer->scheduleOnce([&ticks](float) { ++ticks; }, 2.0f, "opening");
    const unsigned long before = engine::Director::getInstance().getFrameCount();
    // The timer is due at 2 seconds. 1.9 seconds are 114 frames and 0.1 are 6 more, 120 in all, so
    // the callback has to wait for the second call.
    stage.advance(1.9f);
    EXPECT_EQ(ticks, 0);
    stage.advance(0.1f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(engine::Director::getInstance().getFrameCount() - before, 120u);

    layer->scheduleOnce([&ticks](float) { ++ticks; }, 1.0f, "answer");
    // Half of the one-second wait, 30 frames, passes without the callback. The next call has a far
    // larger limit but needs only the other 30, which shows that it stops early.
    EXPECT_FALSE(stage.advanceUntil([&ticks] { return ticks == 2; }, 0.5f));
    const unsigned long waited = engine::Director::getInstance().getFrameCount();
    EXPECT_TRUE(stage.advanceUntil([&ticks] { return ticks == 2; }, 5.0f));
    EXPECT_EQ(engine::Director::getInstance().getFrameCount() - waited, 30u)
        << "it stops in the frame the wait is over";
}

testing_support::StageOptions seeded(std::uint32_t seed) {
    testing_support::StageOptions options;
    options.seed = seed;
    return options;
}

// Twelve dice, so two seeds agree by chance only once in 6^12, about 2.2 billion. Each call moves
// the random source on, so lists can be compared only when taken right after a stage is built.
std::vector<int> rolls() {
    std::vector<int> out;
    for (int i = 0; i < 12; ++i) out.push_back(engine::Random::uniformInt(1, 6));
    return out;
}

TEST(StageFreshStateTest, EachStageHasItsOwnSeedAndEmptyDataFolder) {
    std::vector<int> first;
    std::string firstDir;
    {
        // The inner block ends this stage before the next one is built, so its folder can be
        // checked as gone.
        Stage stage(testing_support::recordingRenderer(), seeded(7));
        first = rolls();
        firstDir = stage.dataDir();
        // Left behind on purpose: the next stage must not find this document.
        testing_support::store("user.json", R"({"credits": 5})");
    }
    EXPECT_FALSE(std::filesystem::exists(firstDir)) << "the data folder goes with its stage";
    Stage again(testing_support::recordingRenderer(), seeded(7));
    EXPECT_EQ(rolls(), first);
    EXPECT_NE(again.dataDir(), firstDir);
    EXPECT_EQ(testing_support::storedText("user.json"), "");
    // Built while the second stage still lives; only the reseeding by its constructor matters for
    // the line below.
    Stage other(testing_support::recordingRenderer(), seeded(8));
    EXPECT_NE(rolls(), first);
}

TEST(StageDocumentsTest, ReadsBackThroughTheGameStorage) {
    Stage stage(testing_support::recordingRenderer());
    const std::string text = R"({"credits": 5, "name": "Ada"})";
    testing_support::store("user.json", text);
    // The same text is stored in both forms: the default one must differ from it on disk, the
    // plain one must match it byte for byte.
    testing_support::store("plain.json", text, testing_support::Stored::Plain);

    EXPECT_NE(rwfile::readFile(stage.dataDir() + "user.json"), text) << "kept scrambled";
    EXPECT_EQ(rwfile::readFile(stage.dataDir() + "plain.json"), text);
    const rapidjson::Document user = testing_support::storedJson("user.json");
    ASSERT_TRUE(user.IsObject());
    EXPECT_EQ(user["credits"].GetInt(), 5);
    EXPECT_EQ(testing_support::storedText("plain.json", testing_support::Stored::Plain), text);

    // Two different failures: a document that is not there, and one that is there but was stored
    // plain and is read in the default form.
    EXPECT_NONFATAL_FAILURE(testing_support::storedJson("absent.json"), "missing");
    EXPECT_NONFATAL_FAILURE(testing_support::storedJson("plain.json"), "not JSON");
}

// Points the failure screenshots at a folder of its own. The variable belongs to the whole
// process, so TearDown removes it before the next test.
class StageScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override { ::setenv("BG_TEST_SCREENSHOTS", folder_.path().c_str(), 1); }
    void TearDown() override { ::unsetenv("BG_TEST_SCREENSHOTS"); }

    // A stage built in a test makes its own folder the writable one, but path() keeps naming this
    // one, so the stage's data never lands among the screenshots.
    testing_support::TempWritableDir folder_;
};

TEST_F(StageScreenshotTest, SavesTheFrameNamedAfterTheTest) {
    // One fifth of 960 x 540 in both directions, so the shape is the same and nothing is cropped.
    auto renderer = testing_support::OffscreenRenderer::create(192, 108);
    ASSERT_TRUE(renderer);
    Stage stage(std::move(renderer));
    sceneWithLayer(stage);
    const std::string expected =
        folder_.path() + "StageScreenshotTest.SavesTheFrameNamedAfterTheTest.png";
    EXPECT_EQ(testing_support::screenshotPathForCurrentTest(), expected);

    // Called directly because this test has not failed, so finish() would not save anything.
    ASSERT_TRUE(testing_support::saveFailureScreenshot(stage));
    const testing_support::Image image = testing_support::readPng(expected);
    ASSERT_EQ(image.width, 192);
    ASSERT_EQ(image.height, 108);
    // The middle of the 192 x 108 picture, well inside the layer that fills the design area, so it
    // must have the layer's colour.
    EXPECT_PIXEL(image, 96, 54, (Color4B{20, 80, 200, 255}), 2);
}

// Saving must report false and must also leave no empty or partial file behind.
TEST_F(StageScreenshotTest, RecordingRendererHasNoPixelsToSave) {
    Stage stage(testing_support::recordingRenderer());
    sceneWithLayer(stage);
    EXPECT_FALSE(testing_support::saveFailureScreenshot(stage));
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

}  // namespace
