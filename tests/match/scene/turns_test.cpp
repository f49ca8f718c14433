// The user's turn on the table: drags, taps, combined drops, failed drops,
// undo, entering from the hit track and bearing off.

#include <algorithm>

#include "pieces/checker_3d.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "positions.h"
#include "support/silent_audio.h"

namespace {

// Three moves past the tap limit, so the touch is a drag beyond doubt and not a tap with a little
// slip.
constexpr int DRAG = Checker3D::kTapMoveLimit + 3;

class Turns : public MatchSceneTest {
  protected:
    // Writes the position, starts the scene and lets a second pass before the test touches it.
    // EXPECT is used since ASSERT needs a function returning void; the reference holds only while
    // that scene lives.
    GameScene& resume(const saved_match::board_layout& layout,
                      const saved_match::dice_and_states& values) {
        savedMatch(layout, values);
        GameScene* scene = start();
        EXPECT_NE(scene, nullptr);
        advance(1.0f);
        return *scene;
    }

    // Sorted, so tests can compare what is left without depending on the scene's own order.
    std::vector<int> sortedDiceLeft() const {
        std::vector<int> left = match()->getPlayableDice();
        std::sort(left.begin(), left.end());
        return left;
    }
};

TEST_F(Turns, ADragPlaysOneDieAndTheTargetsFollow) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 1));
    // The user moves towards lower places: 7 - 3 = 4 spends the 3 and leaves the 1.
    drag(topChecker(7), highlightCentre(4), DRAG);
    EXPECT_EQ(scene.getTable().stacks[4].size(), 1u);
    EXPECT_EQ(scene.getTable().stacks[7].size(), 2u);
    EXPECT_EQ(sortedDiceLeft(), std::vector<int>{1});
    // Every legal move now uses the 1 that is left.
    for (const BackgammonMove& move : scene.getLegalMoves()) EXPECT_EQ(move.steps.size(), 1u);
    EXPECT_TRUE(scene.getUndoButton()->isVisible());
    EXPECT_FALSE(scene.getConfirmButton()->isVisible());
}

TEST_F(Turns, ATapPlaysTheScriptedStepOfTheChecker) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 1));
    tap(topChecker(5));
    // No bear-off, no hit: the larger die.
    EXPECT_EQ(scene.getTable().stacks[2].size(), 1u);
    EXPECT_EQ(sortedDiceLeft(), std::vector<int>{1});
}

TEST_F(Turns, ACombinedDropTakesBothDiceAndOffersTheConfirmButton) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 1));
    // Place 3 is 7 - 3 - 1, reachable only with both dice. With nothing left to play the turn
    // waits for the confirm button and passes to the computer when it is tapped.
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
    const engine::Vec3 before = checker->getPosition3D();
    const auto ownersBefore = owners();
    // Once onto the empty middle of the table, once onto a point the
    // checker cannot reach.
    for (const engine::Vec2 target : {engine::Vec2(500, 270), highlightCentre(9)}) {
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
    // The last argument leaves the finger down, so the touch ends as cancelled over place 4, where
    // a release would have played the 3.
    stage_->drag(stage_->screenPointOf(checker), over, DRAG, false);
    stage_->touch(engine::TouchPhase::Cancelled, over);
    advance(1.0f);
    EXPECT_EQ(owners(), ownersBefore);
    EXPECT_EQ(checker->getPosition3D(), before);
    EXPECT_EQ(sortedDiceLeft(), (std::vector<int>{1, 3}));
}

TEST_F(Turns, UndoGivesTheDieBackAndRestoresThePosition) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 1));
    // Taken before the drag, so the comparison covers the whole table and not just the two places
    // involved.
    const auto ownersBefore = owners();
    drag(topChecker(7), highlightCentre(4), DRAG);
    ASSERT_TRUE(scene.getUndoButton()->isVisible());
    tap(scene.getUndoButton());
    EXPECT_EQ(owners(), ownersBefore);
    EXPECT_EQ(sortedDiceLeft(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(scene.getUndoButton()->isVisible());
}

TEST_F(Turns, ACheckerOnTheHitTrackEntersFirstOneStepAtATime) {
    saved_match::board_layout layout = positions::start();
    // One of the user's checkers on place 23 is moved to the hit track, place 24, which keeps his
    // total unchanged.
    layout.places[23] = {OWNER_USER};
    layout.places[24] = {OWNER_USER};
    GameScene& scene = resume(layout, positions::userMoving(3, 1));
    for (const BackgammonMove& move : scene.getLegalMoves()) {
        ASSERT_EQ(move.steps.size(), 1u);
        // The first number of a step is the place it starts from. While a checker waits on 24, no
        // move may start elsewhere or carry on past the entry.
        EXPECT_EQ(move.steps.front()[0], 24);
    }
    tap(topChecker(24));
    EXPECT_TRUE(scene.getTable().stacks[24].empty());
    // The larger die is used: 24 - 3 = 21. With the track empty, the remaining 1 is free for the
    // other checkers.
    EXPECT_EQ(scene.getTable().stacks[21].size(), 1u);
    EXPECT_EQ(sortedDiceLeft(), std::vector<int>{1});
    EXPECT_TRUE(std::none_of(scene.getLegalMoves().begin(), scene.getLegalMoves().end(),
                             [](const BackgammonMove& m) { return m.steps.front()[0] == 24; }));
}

// Bearing the checker on place 5 off with the 6 is legal only after the
// checker outside home came in with the 2: the tap plays the step the
// checker has now, by the 2.
TEST_F(Turns, ATapPlaysAStepTheCheckerHasWhenItsPreferredOneComesOnlyLater) {
    // The single checker on 7 is outside home and blocks bearing off until it has come in, for
    // example by 7 - 2 = 5.
    const auto layout = layoutOf({{7, OWNER_USER, 1},
                                  {5, OWNER_USER, 4},
                                  {4, OWNER_USER, 4},
                                  {3, OWNER_USER, 3},
                                  {2, OWNER_USER, 3},
                                  {12, OWNER_RIVAL, 15}});
    GameScene& scene = resume(layout, positions::userMoving(6, 2));
    tap(topChecker(5));
    // The tap moves 5 - 2 = 3: place 5 falls from four to three, place 3 grows from three to four,
    // and the 6 is left.
    EXPECT_EQ(scene.getTable().stacks[5].size(), 3u);
    EXPECT_EQ(scene.getTable().stacks[3].size(), 4u);
    EXPECT_EQ(sortedDiceLeft(), std::vector<int>{6});
}

TEST_F(Turns, BearingOffTheLastCheckerEndsTheRoundAtOnce) {
    // Played to 7, so the 2 points of the gammon do not end the match and a round table is due.
    settings(7, true, false);
    GameScene& scene = resume(positions::lastCheckerOut(), positions::userMoving(2, 1));
    tap(topChecker(0));
    // Fourteen were already off, and this one makes 15.
    EXPECT_EQ(scene.getTable().stacks[26].size(), 15u);
    EXPECT_EQ(scene.getActiveState(), ROUND_OVER);
    EXPECT_TRUE(scene.getLegalMoves().empty());
    EXPECT_EQ(scene.getUserScore(), 2);
    ASSERT_EQ(scene.getRoundResults().size(), 1u);
    EXPECT_EQ(scene.getRoundResults().front().state, USER_WON_GAMMON);
    // The round is in the saved match before its table opens.
    const auto saved = saved_match::read_dice_and_states();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->activeState, ROUND_OVER);
    EXPECT_EQ(saved->overallScore1, 2);
    // The table opens a moment later, not with the tap itself. In that gap a kill must lose
    // nothing, hence the look at the saved match first.
    EXPECT_EQ(roundTables_, 0);
    advance(0.4f);
    EXPECT_EQ(roundTables_, 1);
}

}  // namespace

namespace {

// Every touch aimed at a point or a checker plays a legal step or visibly
// refuses.
class Touches : public Turns {};

TEST_F(Touches, ATapOnTheEmptyPartOfAPointPicksItsTopChecker) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 1));
    // The point aimed at is above the three checkers on place 7, so the touch hits the column but
    // none of them.
    tapAt(onColumn(7, 0.38f));
    EXPECT_EQ(scene.getTable().stacks[4].size(), 1u) << "the 8-point's top checker moved by 3";
    EXPECT_EQ(sortedDiceLeft(), std::vector<int>{1});
}

TEST_F(Touches, ADropOnAPointsColumnAboveItsStackLandsThere) {
    GameScene& scene = resume(positions::start(), positions::userMoving(2, 1));
    const engine::Vec2 aboveTheStack = onColumn(5, 0.40f);
    const engine::Sprite* highlight = scene.getPointHighlights()[5];
    // Guards the test's own aim: a drop inside the highlight would not show that the rest of the
    // column accepts one too.
    ASSERT_FALSE(highlight->getBoundingBox().containsPoint(
        highlight->getParent()->convertToNodeSpace(aboveTheStack)))
        << "the drop lies beyond the target highlight";
    drag(topChecker(7), aboveTheStack, DRAG);
    EXPECT_EQ(scene.getTable().stacks[5].size(), 6u);
    EXPECT_EQ(sortedDiceLeft(), std::vector<int>{1});
}

TEST_F(Touches, QuickDragsOnADoubleEachLandWhereTheyAim) {
    GameScene& scene = resume(positions::start(), positions::userMoving(3, 3));
    // Fewer moves than the tap limit, so these drags are as short as a tap may be and must still
    // follow their target.
    const int quick = Checker3D::kTapMoveLimit - 2;
    drag(topChecker(23), highlightCentre(17), quick);
    advance(0.5f);
    drag(topChecker(12), highlightCentre(9), quick);
    advance(0.5f);
    drag(topChecker(7), highlightCentre(4), quick);
    advance(0.5f);
    // The three drags use up the four 3s: 23 - 17 = 6 takes two, while 12 - 9 and 7 - 4 take one
    // each.
    EXPECT_EQ(scene.getTable().stacks[17].size(), 1u) << "a combined quick drag takes two dice";
    EXPECT_EQ(scene.getTable().stacks[9].size(), 1u);
    EXPECT_EQ(scene.getTable().stacks[4].size(), 1u);
    EXPECT_TRUE(scene.getPlayableDice().empty());
}

TEST_F(Touches, ACheckerThatCannotMoveShakesWhenTapped) {
    GameScene& scene = resume(positions::start(), positions::userMoving(6, 6));
    Checker3D* stuck = topChecker(5);
    // A 6 would bear the checker on place 5 off, which is barred while others are outside home, so
    // it has no legal step.
    ASSERT_FALSE(stuck->isTouchable());
    const auto before = owners();
    // Tried both ways, by the point and by the checker itself. Neither may move anything or spend
    // a die.
    tapAt(highlightCentre(5));
    tap(stuck);
    EXPECT_EQ(owners(), before);
    EXPECT_NE(stuck->getModel()->getActionByTag(Checker3D::kNudgeTag), nullptr);
    EXPECT_EQ(scene.getPlayableDice().size(), 4u);
}

}  // namespace

namespace {

// The effects the match starts, by file.
class HeardEffects : public testing_support::SilentAudio {
  public:
    int playEffect(const std::string& fullPath, bool, float, float, float) override {
        played.push_back(fullPath);
        // The length of the list serves as the sound's id, so ids start at 1 and do not repeat.
        return static_cast<int>(played.size());
    }

    int count(const std::string& effect) const {
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& path) {
            // Matches any part of the full path, so a folder name containing the word would be
            // counted as well.
            return path.find(effect) != std::string::npos;
        }));
    }
    std::vector<std::string> played;
};

// Puts a recording backend in place of the current one for the length of a test. The engine is
// handed a pointer to a member of the fixture, so the old backend must be back before the fixture
// dies.
class EnteringSound : public Turns {
  protected:
    void SetUp() override {
        Turns::SetUp();
        // The backend is swapped only after the base set-up, so the one remembered is the one in
        // use on the stage. TearDown undoes this in reverse, before the stage finishes.
        previous_ = engine::AudioEngine::backend();
        engine::AudioEngine::setBackend(&heard_);
    }
    void TearDown() override {
        engine::AudioEngine::setBackend(previous_);
        Turns::TearDown();
    }
    HeardEffects heard_;
    engine::AudioBackend* previous_ = nullptr;
};

// The entering sound goes with a checker that enters, and only then.
TEST_F(EnteringSound, IsHeardOnlyWhenACheckerEnters) {
    auto layout = positions::userOnTheBarBehindFivePoints();
    // One checker goes from place 12 to the track, which gives two to enter and keeps the total at
    // 15.
    layout.places[12].pop_back();
    layout.places[24].push_back(OWNER_USER);
    GameScene& scene = resume(layout, positions::userMoving(1, 1));
    // The middle of the table is no target, so the checker returns to the track without having
    // entered.
    drag(topChecker(24), engine::Vec2(500, 270), DRAG);
    advance(0.5f);
    EXPECT_EQ(heard_.count("enter"), 0) << "a refused drop from the hit track";
    tap(topChecker(24));
    EXPECT_EQ(scene.getTable().stacks[24].size(), 1u);
    EXPECT_EQ(heard_.count("enter"), 1);
    // 24 - 1 = 23 holds the computer's single checker, so the first entry also hits. The second
    // lands on the user's own checker and adds only an entering sound.
    EXPECT_EQ(heard_.count("hit"), 1);
    tap(topChecker(24));
    EXPECT_EQ(heard_.count("enter"), 2);
    EXPECT_EQ(heard_.count("move"), 0);
}

}  // namespace
