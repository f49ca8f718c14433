/*
 * Drives a single checker with simulated touches and time, and checks what it reports and how it
 * looks. The fixture stacks the checker on a table layer that counts the touches reaching it, and
 * the checker's four callbacks append to lists, so a test can tell who received a touch and as
 * what. A touch does something to the checker only after touchable(true). The number of moves
 * between its beginning and its end then decides between a tap and a drop. Poses and the
 * highlight's pulse need advance() to move on.
 */
#include "pieces/checker_3d.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/engine/director.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/services/log.h"
#include "widgets/tarn_base_layer.h"
#include "widgets/widget_fixture.h"

namespace {

// Counts the touches that reach the table below the checkers.
class TableBelow : public TarnBaseLayer {
  public:
    static TableBelow* create() {
        auto* layer = new TableBelow();
        return engine::handOver(layer, layer->init());
    }
    // Goes up when a touch gets past the checker, which lets a test prove that a touch was or was
    // not claimed.
    void clicked() override { ++touches; }
    int touches = 0;
};

class Checker3DTest : public widget_test::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        frame("hamle_pul.png", 64, 64);
        table = TableBelow::create();
        table->addTouchHandler(true);
        scene->addChild(table);
        // The mesh is 2 units wide, which the scale expected in the first test is worked out from.
        checker = Checker3D::create(box("pul.obj", 2, 0.4f, 2), "");
        ASSERT_NE(checker, nullptr);
        checker->setAnchorPoint({0.5f, 0.5f});
        checker->setPosition(480, 270);
        // At half scale the 96 unit checker covers 48 units, 24 to each side of (480, 270).
        checker->setScale(0.5f);
        // The callbacks only record, so one touch can be checked for the calls it made and for
        // those it did not make.
        checker->onTap = [this](Checker3D* c) { taps.push_back(c); };
        checker->onDrop = [this](Checker3D* c) { drops.push_back(c); };
        checker->onCancel = [this](Checker3D* c) { cancels.push_back(c); };
        checker->onDragStart = [this](Checker3D* c) { dragStarts.push_back(c); };
        checker->addTouchHandler();
        table->addChild(checker);
    }

    // A touch on the checker that moves `moves` times, a frame apart.
    void touchWithMoves(int moves) {
        const engine::Vec2 start(480, 270);
        touch(engine::TouchPhase::Began, start);
        for (int i = 1; i <= moves; ++i) {
            advance(engine::Director::kFrameStep);
            // Move i lies (3i, 2i) from the start, so 7 moves end at (501, 284). The touch ends
            // where the last move was and adds no distance of its own.
            touch(engine::TouchPhase::Moved, start + engine::Vec2(3.0f * i, 2.0f * i));
        }
        touch(engine::TouchPhase::Ended, start + engine::Vec2(3.0f * moves, 2.0f * moves));
    }

    TableBelow* table = nullptr;
    Checker3D* checker = nullptr;
    std::vector<Checker3D*> taps, drops, dragStarts, cancels;
};

TEST_F(Checker3DTest, IsASquareOfATenthOfTheWidthWithItsMeshAndAHiddenHighlight) {
    EXPECT_EQ(checker->getContentSize(), engine::Size(96, 96));
    ASSERT_NE(checker->getModel(), nullptr);
    // The mesh is 2 units wide: scaled to the checker's width, centred on it.
    EXPECT_FLOAT_EQ(checker->getModel()->getScaleX(), 48);
    EXPECT_EQ(checker->getModel()->getPosition(), engine::Vec2(48, 48));
    EXPECT_FLOAT_EQ(checker->getModel()->getGlobalZOrder(), 1);

    auto* highlight = dynamic_cast<engine::Sprite*>(checker->getChildByName("highlight"));
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->isVisible());
    // Far above the mesh's order of 1, so the highlight is drawn over the checker.
    EXPECT_FLOAT_EQ(highlight->getGlobalZOrder(), 10);
    EXPECT_EQ(highlight->getPosition3D(), engine::Vec3(48, 48, 100));
    // The picture is 64 wide and is stretched to the checker's 96, a scale of 1.5.
    EXPECT_FLOAT_EQ(highlight->getScaleX(), 96.0f / 64.0f);
    EXPECT_FALSE(checker->isTouchable());
}

TEST_F(Checker3DTest, ATouchableCheckerPulsesItsHighlightUntilItIsNoLongerTouchable) {
    auto* highlight = checker->getHighlight();
    checker->touchable(true);
    EXPECT_TRUE(highlight->isVisible());
    // One second takes the pulse to its faintest, about 100; the 60 frames below bring it back to
    // about 255.
    advance(1.0f);
    EXPECT_NEAR(highlight->getOpacity(), 100, 3);
    // The pulse changes the highlight about fifteen times a second and lets
    // the loop sleep in between.
    int changes = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const std::uint8_t before = highlight->getOpacity();
        advance(engine::Director::kFrameStep);
        if (highlight->getOpacity() != before) ++changes;
        // A time above 0 means the loop need not draw again at once, even while the pulse is
        // running.
        EXPECT_GT(engine::Director::getInstance().secondsUntilNextFrame(), 0);
    }
    // Fifteen changes a second is the upper limit; the lower one leaves room for steps that round
    // to the same opacity.
    EXPECT_GE(changes, 12);
    EXPECT_LE(changes, 15);
    EXPECT_NEAR(highlight->getOpacity(), 255, 3);
    // Asking twice leaves one pulse.
    checker->touchable(true);
    EXPECT_EQ(highlight->getNumberOfRunningActions(), 1u);

    checker->touchable(false);
    EXPECT_FALSE(highlight->isVisible());
    // Hiding the highlight is not enough: a pulse left behind would go on running unseen.
    EXPECT_EQ(highlight->getActionByTag(Checker3D::kHighlightPulseTag), nullptr);
}

TEST_F(Checker3DTest, SixMovesAreATapAndSevenADropThatStartsTheDragOnce) {
    checker->touchable(true);
    struct Case {
        int moves;
        std::size_t taps, drops, dragStarts;
    };
    // 6 and 7 lie on either side of the limit. 12 shows that further moves do not report the start
    // of the drag again.
    for (const Case c : {Case{0, 1, 0, 0}, Case{6, 1, 0, 0}, Case{7, 0, 1, 1}, Case{12, 0, 1, 1}}) {
        SCOPED_TRACE(c.moves);
        taps.clear(), drops.clear(), dragStarts.clear();
        // A dragged checker stays where it was dropped. After 12 moves that is (516, 294), 36
        // units to the right, and the next touch at (480, 270) would miss it.
        checker->setPosition(480, 270);
        // Empties the log, so the drag count found below belongs to this touch.
        engine::Log::takeRecent();
        touchWithMoves(c.moves);
        EXPECT_EQ(taps.size(), c.taps);
        EXPECT_EQ(drops.size(), c.drops);
        EXPECT_EQ(dragStarts.size(), c.dragStarts);
        EXPECT_NE(engine::Log::takeRecent().find("drag count " + std::to_string(c.moves)),
                  std::string::npos);
    }
    EXPECT_EQ(table->touches, 0);
}

TEST_F(Checker3DTest, AHeldCheckerFloatsEnlargedFollowsTheFingerAndStaysWhereItWasLeft) {
    checker->touchable(true);
    touch(engine::TouchPhase::Began, {480, 270});
    // Lifting multiplies the checker's own scale: 0.5 * 1.6 = 0.8. Letting go has to restore 0.5,
    // not 1.
    EXPECT_FLOAT_EQ(checker->getScaleX(), 0.5f * 1.6f);
    EXPECT_FLOAT_EQ(checker->getPositionZ(), 150);
    touch(engine::TouchPhase::Moved, {500, 300});
    EXPECT_EQ(checker->getPosition(), engine::Vec2(500, 300));
    EXPECT_EQ(checker->getMoveCount(), 1);
    touch(engine::TouchPhase::Ended, {500, 300});
    EXPECT_FLOAT_EQ(checker->getScaleX(), 0.5f);
    EXPECT_EQ(checker->getPosition(), engine::Vec2(500, 300));
    // A single move is still a tap, although the checker has followed the finger to a new place.
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(Checker3DTest, TouchesBesideItOrOnAnUntouchableCheckerReachWhatLiesBelow) {
    // The checker is not touchable yet, so the touch falls through to the table.
    touchWithMoves(0);
    EXPECT_EQ(table->touches, 1);
    checker->touchable(true);
    // 0.5 scale: the checker covers 48 units around its centre.
    tapAt({480 + 30, 270});
    // x = 510 is beyond the checker's right edge at 504, whereas the next tap, 20 units off on
    // both axes, is inside.
    EXPECT_EQ(table->touches, 2);
    EXPECT_TRUE(taps.empty());
    tapAt({480 + 20, 270 - 20});
    EXPECT_EQ(table->touches, 2);
    EXPECT_EQ(taps.size(), 1u);
}

// A cancelled touch is a failed drop whether the checker was dragged or only
// lifted: it shrinks back and only onCancel hears of it.
TEST_F(Checker3DTest, ACancelledTouchShrinksTheCheckerAndReportsOnlyTheCancel) {
    checker->touchable(true);
    // 0 and 3 moves would have ended as a tap and 8 as a drop, so both kinds of touch are
    // cancelled.
    for (const int moves : {0, 3, 8}) {
        cancels.clear();
        touch(engine::TouchPhase::Began, {480, 270});
        for (int i = 1; i <= moves; ++i) touch(engine::TouchPhase::Moved, {480.0f + i, 270});
        touch(engine::TouchPhase::Cancelled, {480.0f + moves, 270});
        EXPECT_FLOAT_EQ(checker->getScaleX(), 0.5f) << moves << " moves";
        EXPECT_EQ(cancels.size(), 1u) << moves << " moves";
        // The checker followed the finger, so it goes back to where the next touch begins.
        checker->setPosition(480, 270);
    }
    // These lists are not cleared in the loop, so the check covers all three touches.
    EXPECT_TRUE(drops.empty());
    EXPECT_TRUE(taps.empty());
}

TEST_F(Checker3DTest, TumblesEndInTheLyingOrTheUprightPose) {
    // One second is longer than a tumble takes, so the pose checked afterwards is the final one.
    const auto settle = [this] { advance(1.0f); };
    checker->animate();
    // Stops in the middle of the tumble, so that the next one begins while it is still running.
    advance(0.2f);
    // A second tumble replaces the first one.
    checker->animateToCollected();
    settle();
    EXPECT_TRUE(sameTurn(checker->getModel()->getRotation3D(), engine::Vec3(0, 0, 0)));
    checker->animate();
    settle();
    EXPECT_TRUE(sameTurn(checker->getModel()->getRotation3D(), engine::Vec3(-90, 0, 165)));
    // Sets its pose at once, unlike the tumbles, so it is checked without letting time pass.
    checker->toCollected();
    EXPECT_TRUE(sameTurn(checker->getModel()->getRotation3D(), engine::Vec3(0, 90, 0)));

    // The table asks a checker taken back from the collect track to lie down.
    table::checker_handle& handle = *checker;
    handle.lay_down();
    settle();
    EXPECT_TRUE(sameTurn(checker->getModel()->getRotation3D(), engine::Vec3(-90, 0, 165)));
    checker->owner = OWNER_RIVAL;
    EXPECT_EQ(handle.get_owner(), OWNER_RIVAL);
}

TEST_F(Checker3DTest, ColourAndTextureChangeTheMesh) {
    checker->setColor(engine::Color3B{10, 20, 30});
    const engine::Color3B tint{10, 20, 30};
    EXPECT_EQ(checker->getModel()->getColor(), tint);
    const std::string texture = picture("skin.png", 8, 8);
    checker->setTexture(texture);
    EXPECT_NE(checker->getModel()->getTexture(), nullptr);
    // The order is passed on to the mesh but not to the highlight, which stays at 10 and so
    // remains on top.
    checker->setGlobalZOrder(2);
    EXPECT_FLOAT_EQ(checker->getModel()->getGlobalZOrder(), 2);
    EXPECT_FLOAT_EQ(checker->getHighlight()->getGlobalZOrder(), 10);
}

// Numbers below ten get a leading zero, as in 01; without it the name would not match the texture
// file.
TEST(Checker3DNames, SkinTexturesHaveTwoDigitNumbers) {
    EXPECT_EQ(Checker3D::textureFile(1), "dice/pul1/pul_texture-01.png");
    EXPECT_EQ(Checker3D::textureFile(12), "dice/pul1/pul_texture-12.png");
}

}  // namespace
