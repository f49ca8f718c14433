// The user's turn on the table: drags, taps, combined drops, failed drops,
// undo, entering from the hit track and bearing off.

#include <algorithm>

#include "match/nodes/checker_3d.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "positions.h"

namespace {

// Three past the tap limit, so that the movement counts as a drag and not as a tap.
constexpr int DRAG = Checker3D::TAP_MOVE_LIMIT + 3;

class Turns : public MatchSceneTest {
  protected:
    // Stores the position and dice first, because starting the scene is what picks them up, then
    // runs one second so that the table is ready for touches. The null check is an EXPECT since an
    // ASSERT cannot be used in a function that returns a value.
    GameScene& resume(const saved_match::board_layout& layout,
                      const saved_match::dice_and_states& values) {
        savedMatch(layout, values);
        GameScene* scene = start();
        EXPECT_NE(scene, nullptr);
        advance(1.0f);
        return *scene;
    }

    // Sorted so that tests need not know the order in which the scene keeps its dice:
    // userMoving(3, 1) is compared as {1, 3}.
    std::vector<int> sortedDiceLeft() const {
        std::vector<int> left = match()->getPlayableDice();
        std::sort(left.begin(), left.end());
        return left;
    }
};

TEST_F(Turns, ADragPlaysOneDieAndTheTargetsFollow) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 1));
    // From 7 to 4 is three points, so the drop spends the 3 and leaves the 1.
    drag(topChecker(7), highlightCentre(4), DRAG);
    EXPECT_EQ(scene.getTable().stacks[4].size(), 1u);
    EXPECT_EQ(scene.getTable().stacks[7].size(), 2u);
    EXPECT_EQ(sortedDiceLeft(), std::vector<int>{1});
    // Every legal move now uses the 1 that is left.
    for (const BackgammonMove& move : scene.getLegalMoves()) EXPECT_EQ(move.steps.size(), 1u);
    // A move can be taken back as soon as one step is played, but the turn cannot be confirmed
    // while a die is still playable.
    EXPECT_TRUE(scene.getUndoButton()->isVisible());
    EXPECT_FALSE(scene.getConfirmButton()->isVisible());
}

TEST_F(Turns, ATapPlaysTheScriptedStepOfTheChecker) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 1));
    // The checker on 5 could go to 4 with the 1 or to 2 with the 3; it is expected on 2.
    tap(topChecker(5));
    // No bear-off, no hit: the larger die.
    EXPECT_EQ(scene.getTable().stacks[2].size(), 1u);
    EXPECT_EQ(sortedDiceLeft(), std::vector<int>{1});
}

TEST_F(Turns, ACombinedDropTakesBothDiceAndOffersTheConfirmButton) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 1));
    // Point 3 is four away from 7, a distance neither die covers alone, so one drop has to play 3
    // + 1 and use up both.
    drag(topChecker(7), highlightCentre(3), DRAG);
    EXPECT_EQ(scene.getTable().stacks[3].size(), 1u);
    EXPECT_TRUE(scene.getPlayableDice().empty());
    EXPECT_TRUE(scene.getLegalMoves().empty());
    EXPECT_TRUE(scene.getConfirmButton()->isVisible());
    tap(scene.getConfirmButton());
    EXPECT_EQ(scene.getActiveState(), RIVAL_TURN);
}

TEST_F(Turns, ADropOffEveryTargetGlidesTheCheckerBack) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 1));
    Checker3D* checker = topChecker(7);
    // Position and owners are both kept: the owners show that the table's stacks did not change,
    // the position that the checker node itself came to rest where it was lifted.
    const engine::Vec3 before = checker->getPosition3D();
    const auto ownersBefore = owners();
    // Once onto the empty middle of the table, once onto a point the
    // checker cannot reach.
    for (const engine::Vec2 target : {engine::Vec2(500, 270), highlightCentre(9)}) {
        // The user moves towards lower points, so a checker on 7 can never reach 9. The second
        // pass also shows that the first failed drop left the checker ready to be dragged again.
        drag(checker, target, DRAG);
        advance(1.0f);
        EXPECT_EQ(owners(), ownersBefore);
        EXPECT_EQ(checker->getPosition3D(), before);
        EXPECT_EQ(sortedDiceLeft(), (std::vector<int>{1, 3}));
        // Every target is offered again.
        EXPECT_EQ(scene.getPointHighlights()[4]->getOpacity(), 200);
        EXPECT_EQ(scene.getPointHighlights()[6]->getOpacity(), 200);
    }
}

// The finger taken away over a reachable target: a failed drop, not a move.
TEST_F(Turns, ACancelledTouchPutsTheCheckerBack) {
    resume(positions::start(), positions::userMoving(3, 1));
    Checker3D* checker = topChecker(7);
    const engine::Vec3 before = checker->getPosition3D();
    const auto ownersBefore = owners();
    const testing_support::Pixel over = stage_->pixelOf(highlightCentre(4));
    // The last argument leaves the finger down over point 4, so the Cancelled phase that follows
    // is what ends the touch.
    stage_->drag(stage_->screenPointOf(checker), over, DRAG, false);
    stage_->touch(engine::TouchPhase::Cancelled, over);
    advance(1.0f);
    EXPECT_EQ(owners(), ownersBefore);
    EXPECT_EQ(checker->getPosition3D(), before);
    EXPECT_EQ(sortedDiceLeft(), (std::vector<int>{1, 3}));
}

TEST_F(Turns, UndoGivesTheDieBackAndRestoresThePosition) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 1));
    const auto ownersBefore = owners();
    drag(topChecker(7), highlightCentre(4), DRAG);
    ASSERT_TRUE(scene.getUndoButton()->isVisible());
    // Undo has to reverse the move of three points and return the 3 to the playable dice. With
    // nothing left to take back, its button hides again.
    tap(scene.getUndoButton());
    EXPECT_EQ(owners(), ownersBefore);
    EXPECT_EQ(sortedDiceLeft(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(scene.getUndoButton()->isVisible());
}

TEST_F(Turns, ACheckerOnTheHitTrackEntersFirstOneStepAtATime) {
    saved_match::board_layout layout = positions::start();
    // Index 24 of the layout is the user's hit track. Point 23 and the track get one checker each.
    layout.places[23] = {OWNER_USER};
    layout.places[24] = {OWNER_USER};
    GameScene& scene = resume(layout, positions::userMoving(3, 1));
    // While a checker waits on the track, the legal moves are single entering steps: the two dice
    // are not joined into one longer move.
    for (const BackgammonMove& move : scene.getLegalMoves()) {
        ASSERT_EQ(move.steps.size(), 1u);
        EXPECT_EQ(move.steps.front()[0], 24);
    }
    tap(topChecker(24));
    EXPECT_TRUE(scene.getTable().stacks[24].empty());
    // Entering counts down from 24, so the 3 lands on 21 and the 1 stays playable.
    EXPECT_EQ(scene.getTable().stacks[21].size(), 1u);
    EXPECT_EQ(sortedDiceLeft(), std::vector<int>{1});
    EXPECT_TRUE(std::none_of(scene.getLegalMoves().begin(), scene.getLegalMoves().end(),
                             [](const BackgammonMove& m) { return m.steps.front()[0] == 24; }));
}

// The scripted tap scans every step of every move: here it would bear the
// checker off with the 6, which is legal only after the checker outside home
// came in with the 2.
TEST_F(Turns, ATapWhoseScriptedStepIsNoLegalFirstStepPutsTheCheckerBack) {
    // The user's checkers add up to 15 with one of them on 7, outside home. The 2 brings it to 5,
    // and from then on the 6 may bear off a checker from 5, but not before.
    const auto layout = layoutOf({{7, OWNER_USER, 1},
                                  {5, OWNER_USER, 4},
                                  {4, OWNER_USER, 4},
                                  {3, OWNER_USER, 3},
                                  {2, OWNER_USER, 3},
                                  {12, OWNER_RIVAL, 15}});
    GameScene& scene = resume(layout, positions::userMoving(6, 2));
    const auto ownersBefore = owners();
    Checker3D* checker = topChecker(5);
    const engine::Vec3 before = checker->getPosition3D();
    tap(checker);
    advance(1.0f);
    EXPECT_EQ(owners(), ownersBefore);
    EXPECT_EQ(checker->getPosition3D(), before);
    EXPECT_EQ(sortedDiceLeft(), (std::vector<int>{2, 6}));
    // The refused tap costs nothing: both dice are still there and the turn goes on.
    EXPECT_EQ(scene.getActiveState(), USER_MOVING);
}

TEST_F(Turns, BearingOffTheLastCheckerEndsTheRoundAtOnce) {
    // A match to 7 keeps the two points won here below the finish, so the state is ROUND_OVER and
    // not the end of the match. It is set before the scene starts.
    settings(7, true, false);
    GameScene& scene = resume(positions::lastCheckerOut(), positions::userMoving(2, 1));
    tap(topChecker(0));
    // Index 26 holds the user's borne-off checkers. Fifteen there ends the round although one die
    // is still unplayed, and no confirmation is asked for.
    EXPECT_EQ(scene.getTable().stacks[26].size(), 15u);
    EXPECT_EQ(scene.getActiveState(), ROUND_OVER);
    EXPECT_TRUE(scene.getLegalMoves().empty());
    // A gammon counts double and the cube has not been turned: 2 * 1 = 2 points.
    EXPECT_EQ(scene.getUserScore(), 2);
    ASSERT_EQ(scene.getRoundResults().size(), 1u);
    EXPECT_EQ(scene.getRoundResults().front().state, USER_WON_GAMMON);
    // The round is in the saved match before its table opens.
    const auto saved = saved_match::read_dice_and_states();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->activeState, ROUND_OVER);
    EXPECT_EQ(saved->overallScore1, 2);
    // The result is saved at once but its table opens after a delay, so a match left in between
    // still has the finished round on record.
    EXPECT_EQ(roundTables_, 0);
    advance(0.4f);
    EXPECT_EQ(roundTables_, 1);
}

}  // namespace
