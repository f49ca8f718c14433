// The desktop program's first scene, driven headless as a player would.

#include "app/demo_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/node.h"
#include "support/game_stage.h"
#include "support/offscreen_renderer.h"
#include "support/png_image.h"

namespace {

using engine::Vec3;
using testing_support::GameStage;

// Turns compared as poses: whole turns do not count.
void expectPose(const engine::Node* node, Vec3 expected) {
    const Vec3 actual = node->getRotation3D();
    // remainder brings the difference into -180 to 180, so 720 against 0 counts as 0 and 359.995
    // against 0 as -0.005.
    auto apart = [](float a, float b) { return std::remainder(a - b, 360.0f); };
    EXPECT_NEAR(apart(actual.x, expected.x), 0, 0.01f) << actual.x;
    EXPECT_NEAR(apart(actual.y, expected.y), 0, 0.01f) << actual.y;
    EXPECT_NEAR(apart(actual.z, expected.z), 0, 0.01f) << actual.z;
}

TEST(DemoSceneTest, RollButtonTurnsTheDieAndTheBackKeyRestsIt) {
    GameStage stage(testing_support::recordingRenderer());
    stage.run(app::DemoScene::createScene());
    engine::Node* die = stage.node("demoScene/die");
    ASSERT_TRUE(die);
    const Vec3 start = die->getRotation3D();
    // Empties the log, so the search below sees only what is written from the tap on.
    stage.takeLog();

    stage.tap("demoScene/rollButton");
    EXPECT_NE(stage.takeLog().find("button pressed 1"), std::string::npos);
    // Stops partway through the roll; the second 0.45 s takes it to its end.
    stage.advance(0.45f);
    const Vec3 halfway = die->getRotation3D();
    EXPECT_GT(halfway.x, start.x) << "the roll is under way";
    stage.advance(0.45f);
    // Checked on the raw angle, since expectPose would accept no turn as readily as two.
    EXPECT_NEAR(die->getRotation3D().x, start.x + 720, 0.01f) << "two whole turns";
    expectPose(die, Vec3(start.x, start.y + 180, start.z + 90));

    stage.pressBack();
    EXPECT_NE(stage.takeLog().find("back key"), std::string::npos);
    stage.advance(0.3f);
    // Only the pose counts here: x may rest at any multiple of 360 and still pass.
    expectPose(die, Vec3(0, 0, 0));
}

// A tap beside the button, on the table, rolls nothing.
TEST(DemoSceneTest, TapBesideTheButtonRollsNothing) {
    GameStage stage(testing_support::recordingRenderer());
    stage.run(app::DemoScene::createScene());
    engine::Node* button = stage.node("demoScene/rollButton");
    ASSERT_TRUE(button);
    const testing_support::Pixel centre = stage.screenPointOf(button);
    stage.takeLog();
    // The point is 80 pixels from the button's centre in y, which has to lie outside the button
    // for the test to mean anything.
    stage.tapAt({centre.x, centre.y + 80});
    // The search leaves out the count, so a press with any number fails the test.
    EXPECT_EQ(stage.takeLog().find("button pressed"), std::string::npos);
}

// The same scene on the real renderer: the table's cloth fills the frame
// and the button still answers the finger where it is drawn.
TEST(DemoSceneTest, DrawsTheTableOnTheOffscreenRenderer) {
    auto renderer = testing_support::OffscreenRenderer::create(640, 360);
    // Asserted before the move, while the local pointer still holds the renderer.
    ASSERT_TRUE(renderer);
    GameStage stage(std::move(renderer));
    stage.run(app::DemoScene::createScene());
    stage.takeLog();
    stage.tap("demoScene/rollButton");
    EXPECT_NE(stage.takeLog().find("button pressed 1"), std::string::npos);

    const std::string shot = stage.dataDir() + "demo.png";
    ASSERT_TRUE(stage.saveScreenshot(shot));
    const testing_support::Image image = testing_support::readPng(shot);
    // The size is settled first, so the sample at (4, 355) is sure to lie inside the picture.
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 360);
    EXPECT_PIXEL(image, 4, 355, (engine::Color4B{22, 74, 52, 255}), 2);
    const testing_support::Pixel button = stage.screenPointOf(stage.node("demoScene/rollButton"));
    const engine::Color4B face =
        image.at(static_cast<int>(button.x), static_cast<int>(button.y) + 20);
    // The cloth's red is 22, so a value above 150 shows that the button, not bare table, was drawn
    // at this spot.
    EXPECT_GT(face.r, 150) << "the button's orange face is under its centre: "
                           << testing_support::describe(face);
}

}  // namespace
