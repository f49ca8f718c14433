/*
 * Drives a die through virtual time and reads back its size, rotation and colour. The fixture puts
 * a fresh die into the inherited scene for its tests, and tumbles and tints then progress as a
 * test advances the clock. Landing callbacks append to local vectors, so a missing, repeated or
 * early call shows up as a different list.
 */
#include "pieces/dice_3d.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/services/random.h"
#include "widgets/widget_fixture.h"

namespace {

class Dice3DTest : public widget_test::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        die = Dice3D::create(box("zar.obj", 2, 3, 4), "");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use die
        // without checking it again.
        ASSERT_NE(die, nullptr);
        scene->addChild(die);
    }

    Dice3D* die = nullptr;
};

TEST_F(Dice3DTest, IsSizedToItsMeshSoItScalesLikeASprite) {
    EXPECT_EQ(die->getContentSize(), engine::Size(2, 3));
}

TEST_F(Dice3DTest, EachFaceHasItsRotationAndUnknownFacesShowOne) {
    // Angles are compared as written, so an equal turn such as -90 in place of 270 for face 4
    // would fail. The values 0, 7 and -3 lie on both sides of the range 1 to 6.
    const std::pair<int, engine::Vec3> faces[] = {
        {1, {0, 0, 0}},     {2, {0, -90, 0}}, {3, {90, 0, 0}}, {4, {270, 0, 0}}, {5, {0, 90, 0}},
        {6, {180, 0, 180}}, {0, {0, 0, 0}},   {7, {0, 0, 0}},  {-3, {0, 0, 0}},
    };
    for (const auto& [face, rotation] : faces) {
        SCOPED_TRACE(face);
        EXPECT_EQ(Dice3D::faceRotation(face), rotation);
        die->toFace(face);
        EXPECT_EQ(die->getRotation3D(), rotation);
    }
}

TEST_F(Dice3DTest, ATumbleLandsOnItsFaceAndReportsIt) {
    engine::Random::seed(7);
    std::vector<int> landed;
    die->animateToFace(4, [&landed](int face) { landed.push_back(face); });
    // The two advances bracket the landing: not yet at 0.6 s, done by 1.3 s.
    advance(0.6f);
    EXPECT_TRUE(landed.empty());
    advance(0.7f);
    EXPECT_EQ(landed, std::vector<int>{4});
    EXPECT_TRUE(sameTurn(die->getRotation3D(), Dice3D::faceRotation(4)));
}

TEST_F(Dice3DTest, ANewTumbleReplacesTheOneStillRunning) {
    std::vector<int> first, second;
    die->animateToFace(3, [&first](int face) { first.push_back(face); });
    advance(0.5f);
    // At 0.5 s the first tumble has not landed yet, so its callback must be dropped together with
    // its motion.
    die->animateToFace(5, [&second](int face) { second.push_back(face); });
    advance(2.0f);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int>{5});
    EXPECT_TRUE(sameTurn(die->getRotation3D(), Dice3D::faceRotation(5)));
    // A tumble without a landing call is fine too.
    die->animateToFace(2, nullptr);
    advance(2.0f);
    EXPECT_TRUE(sameTurn(die->getRotation3D(), Dice3D::faceRotation(2)));
}

TEST_F(Dice3DTest, TintsTellHowMuchOfTheDieIsUsed) {
    const std::pair<int, engine::Color3B> modes[] = {
        {Dice3D::TINT_USED, {100, 100, 100}},
        {Dice3D::TINT_HALF_USED, {200, 200, 200}},
        {Dice3D::TINT_PLAIN, {255, 255, 255}},
        {9, {255, 255, 255}},
    };
    for (const auto& [mode, colour] : modes) {
        SCOPED_TRACE(mode);
        die->tintTo(mode, 0.3f);
        // The extra 0.05 s lets the 0.3 s tint finish before the exact comparison.
        advance(0.35f);
        EXPECT_EQ(die->getColor(), colour);
    }
    // A tumble starts from the plain colour.
    die->tintTo(Dice3D::TINT_USED, 0);
    advance(engine::Director::kFrameStep);
    die->animateToFace(6, nullptr);
    advance(engine::Director::kFrameStep);
    EXPECT_EQ(die->getColor(), engine::Color3B::WHITE);
}

TEST(Dice3DNames, SkinTexturesHaveTwoDigitNumbers) {
    EXPECT_EQ(Dice3D::textureFile(7), "dice/zar1/zartexture-07.png");
    EXPECT_EQ(Dice3D::textureFile(10), "dice/zar1/zartexture-10.png");
}

}  // namespace
