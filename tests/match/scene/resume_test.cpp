// A match killed at each of its save points comes back as it was.

#include <fstream>
#include <sstream>

#include "app/demo_player.h"
#include "model/game_data.h"
#include "model/room_data.h"
#include "model/stat_data.h"
#include "model/user_info.h"
#include "platform/engine/ui/button.h"
#include "platform/services/random.h"
#include "positions.h"

namespace {

// What must survive a restart. The fields are copies, so a snapshot outlives the scene it was
// taken from, and the defaulted comparison covers each of them.
struct Snapshot {
    std::vector<std::vector<int>> owners;
    GAME_STATE state;
    int userScore, rivalScore, cube, lastDoubled;
    std::vector<int> dice, playableDice;
    std::string rival;
    int rolledPips, rolledDoubles;
    std::size_t legalMoves;

    bool operator==(const Snapshot&) const = default;
};

class Resume : public MatchSceneTest {
  protected:
    Snapshot snapshot() const {
        const GameScene& scene = *match();
        // The values are matched to Snapshot's fields by position, so both lists must change
        // together. Legal moves are compared by their number only.
        return {owners(),
                scene.getActiveState(),
                scene.getUserScore(),
                scene.getRivalScore(),
                scene.getDoublingDiceFace(),
                scene.getLastDoubledPlayer(),
                scene.getDice(),
                scene.getPlayableDice(),
                scene.getRivalProfile().name,
                scene.getUserRolledPips(),
                scene.getUserRolledDoubles(),
                scene.getLegalMoves().size()};
    }

    // Lets the demo play until `reached` holds (after at least one turn of
    // the computer's), then takes the match's picture.
    template <typename Reached>
    Snapshot playUntil(Reached reached) {
        // Off the beat of the dice, so the moment after a roll is seen.
        app::DemoPlayer demo(0.35f, 0, nullptr);
        // The demo acts every 0.35 seconds while the condition is tested every 0.05, about seven
        // looks per beat, so a short-lived state is not stepped over.
        demo.start();
        bool computerPlayed = false;
        EXPECT_TRUE(advanceUntil(
            [&] {
                // Once true it stays true. Until the computer has had a turn, `reached` is not
                // even asked, so the opening position cannot satisfy it. After 600 virtual seconds
                // the test is marked failed, yet a snapshot is still returned.
                computerPlayed = computerPlayed || match()->getActiveState() == RIVAL_TURN;
                return computerPlayed && reached(*match());
            },
            600, 0.05f));
        return snapshot();
    }

    static int chipSinks(const std::string& dataDir) {
        std::ifstream log(dataDir + "analytics.jsonl");
        std::stringstream text;
        text << log.rdbuf();
        int count = 0;
        // Moving on by one character after a match keeps find from returning the same place for
        // ever. A log that cannot be opened reads as empty text and gives 0.
        for (std::size_t at = 0; (at = text.str().find("\"chip\"", at)) != std::string::npos;
             ++at) {
            ++count;
        }
        return count;
    }
};

TEST_F(Resume, AtTheStartOfTheUsersTurn) {
    settings(5, true, false);
    ASSERT_NE(start(), nullptr);
    const Snapshot before = playUntil([](const GameScene& scene) {
        // The state alone is not enough: the button must show too, since its visibility is checked
        // again after the restart.
        return scene.getActiveState() == USER_TURN && scene.getRollButton()->isVisible();
    });
    kill();
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(match()->getRollButton()->isVisible());
}

TEST_F(Resume, AfterTheRollWhichCountsOnce) {
    settings(5, true, false);
    ASSERT_NE(start(), nullptr);
    const Snapshot before = playUntil([](const GameScene& scene) {
        const auto& dice = scene.getDice();
        // A full set of playable dice, four for a double and two otherwise, means the roll is in
        // but no die has been played. The size test comes first because the faces are indexed
        // after it. The rolled pips in the snapshot would differ if the resumed match counted the
        // roll again.
        return scene.getActiveState() == USER_MOVING && dice.size() == 2 &&
               scene.getPlayableDice().size() == (dice[0] == dice[1] ? 4u : 2u);
    });
    kill();
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(match()->getDiceNodes()[0]->isVisible(), true);
}

TEST_F(Resume, OnTheRoundTableWithTheRoundCountedOnce) {
    // The gammon brings 2 points, short of 7, so the match goes on and a round table follows
    // instead of the end screen.
    settings(7, true, false);
    savedMatch(positions::lastCheckerOut(), positions::userMoving(2, 1));
    ASSERT_NE(start(), nullptr);
    tap(topChecker(0));
    ASSERT_EQ(match()->getActiveState(), ROUND_OVER);
    // Killed before the round table opens.
    kill();
    ASSERT_NE(start(), nullptr);
    advance(0.4f);
    // The counter spans both runs, so 1 means that the table opened only after the restart. The
    // score of 2 and the single win show that resuming did not book the round a second time.
    EXPECT_EQ(roundTables_, 1);
    EXPECT_EQ(match()->getUserScore(), 2);
    EXPECT_EQ(match()->getRoundResults().size(), 1u);
    EXPECT_EQ(model::stat_data().g_win, 1);

    tap(find("gameScene/roundTable/#26"));
    EXPECT_EQ(match()->getActiveState(), ROUND_START);
    EXPECT_EQ(match()->getUserScore(), 2);
    EXPECT_EQ(saved_match::read_board_layout(), saved_match::board_layout::starting_position());
    // Another second passes so that a late second booking of the win would show up.
    advance(1.0f);
    EXPECT_EQ(model::stat_data().g_win, 1);
}

TEST_F(Resume, TakesTheStakeOnlyWhenTheMatchIsNew) {
    settings(5, true, false);
    ASSERT_NE(start(), nullptr);
    // Read from storage, not from the scene, so the same check works on both sides of the kill.
    const std::uint32_t afterStake = model::user_info().credits;
    EXPECT_EQ(afterStake, model::user_info::kStartingCredits - 100);
    kill();
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(model::user_info().credits, afterStake);
    // The log lies in the data folder and spans both runs; one entry means that the second start
    // logged no further stake.
    EXPECT_EQ(chipSinks(stage_->dataDir()), 1);
}

}  // namespace

namespace {

// Killed once the player's turn is over, the computer's turn comes back with
// the dice it rolled and the move it chose, whatever the random source says
// after the restart.
TEST_F(Resume, DuringTheComputersTurnWithItsDiceAndItsMove) {
    // Doubling is off so that the computer rolls at once; with it on, the same position leads to
    // an offer, as the next test shows.
    settings(5, false, false);
    // 3 and 5 enter on nothing: the player can only confirm.
    savedMatch(positions::userOnTheBarBehindFivePoints(), positions::userMoving(3, 5));
    engine::Random::seed(7);
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(match()->getConfirmButton()->isVisible());
    tap(match()->getConfirmButton());
    ASSERT_EQ(match()->getActiveState(), RIVAL_TURN);
    // Copies, because the scene that owns the originals is gone after the kill.
    const std::vector<int> rolled = match()->getDice();
    const auto chosen = match()->getRivalMove();
    const auto position = owners();
    ASSERT_EQ(rolled.size(), 2u);

    kill();
    // A seed other than 7, so that dice rolled anew would come from another sequence and equal
    // faces point to the saved match.
    engine::Random::seed(99);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(match()->getActiveState(), RIVAL_TURN);
    EXPECT_EQ(match()->getDice(), rolled);
    EXPECT_EQ(match()->getRivalMove(), chosen);
    EXPECT_EQ(owners(), position);
    // Nodes 0 and 1 show the player's dice; the computer's start at 2.
    EXPECT_TRUE(match()->getDiceNodes()[2]->isVisible());
    EXPECT_FALSE(match()->getDiceNodes()[0]->isVisible());
    EXPECT_FALSE(match()->getConfirmButton()->isVisible());
    // The move is played back and the turn passes on.
    EXPECT_TRUE(advanceUntil([&] { return match()->getActiveState() != RIVAL_TURN; }, 20));
}

TEST_F(Resume, DuringTheComputersOfferWithThePlayersTurnKept) {
    settings(5, true, false);
    // The 3 aims at place 24 - 3 = 21 and the 5 at 24 - 5 = 19. Each is held by two of the
    // computer's checkers, so no step is possible.
    savedMatch(positions::userOnTheBarBehindFivePoints(), positions::userMoving(3, 5));
    ASSERT_NE(start(), nullptr);
    tap(match()->getConfirmButton());
    ASSERT_NE(find("gameScene/#29"), nullptr) << "the computer offers a double";
    const auto position = owners();
    // The player's dice of the turn just ended are gone with it.
    EXPECT_FALSE(match()->getDiceNodes()[0]->isVisible());
    EXPECT_FALSE(match()->getDiceNodes()[1]->isVisible());

    kill();
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(match()->getActiveState(), RIVAL_TURN);
    EXPECT_EQ(owners(), position);
    ASSERT_NE(find("gameScene/#29"), nullptr) << "the offer is made again";
    // No dice are in play while the offer is open. They appear once it is answered, two or four of
    // them, and the turn is still the computer's.
    EXPECT_TRUE(match()->getPlayableDice().empty());
    tap(find("gameScene/#29"));
    EXPECT_EQ(match()->getDoublingDiceFace(), 1);
    EXPECT_EQ(match()->getActiveState(), RIVAL_TURN);
    const std::vector<int>& rolled = match()->getDice();
    ASSERT_EQ(rolled.size(), 2u);
    EXPECT_EQ(match()->getPlayableDice().size(), rolled[0] == rolled[1] ? 4u : 2u);
}

// The steps played so far stand after a restart, and undo still takes them
// back, the hit they made included.
TEST_F(Resume, DuringThePlayersMoveWithTheStepsPlayed) {
    settings(5, false, false);
    // Only the 1 can enter: 24 - 1 = 23 holds a single checker, which is hit and goes to place 25,
    // while 24 - 2 = 22 is held by two. The 2 is what remains to be played.
    savedMatch(positions::userOnTheBarBehindFivePoints(), positions::userMoving(1, 2));
    ASSERT_NE(start(), nullptr);
    const auto before = owners();
    tap(topChecker(24));
    ASSERT_EQ(match()->getTable().stacks[23].size(), 1u);
    ASSERT_EQ(match()->getTable().stacks[25].size(), 1u) << "entering hits the blot";
    const auto entered = owners();

    kill();
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(match()->getActiveState(), USER_MOVING);
    EXPECT_EQ(owners(), entered);
    EXPECT_EQ(match()->getPlayableDice(), std::vector<int>{2});
    ASSERT_TRUE(match()->getUndoButton()->isVisible());
    tap(match()->getUndoButton());
    EXPECT_EQ(owners(), before);
    std::vector<int> dice = match()->getPlayableDice();
    // Sorted because the order in which undo hands the die back does not matter here.
    std::sort(dice.begin(), dice.end());
    EXPECT_EQ(dice, (std::vector<int>{1, 2}));
    EXPECT_FALSE(match()->getUndoButton()->isVisible());
}

// Killed while his dice tumble, the player sees them land on the same faces.
TEST_F(Resume, WhileThePlayersDiceTumbleOnTheSameFaces) {
    savedMatch(positions::start(), positions::userTurn());
    ASSERT_NE(start(), nullptr);
    tap(match()->getRollButton());
    ASSERT_EQ(match()->getActiveState(), USER_ROLLING);
    // The faces are already settled while the dice still tumble, which is why they can be saved
    // and compared.
    const std::vector<int> rolled = match()->getDice();
    kill();
    engine::Random::seed(99);
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(advanceUntil([&] { return match()->getActiveState() == USER_MOVING; }, 5));
    EXPECT_EQ(match()->getDice(), rolled);
    // A double counts four times its face: 3 and 3 give 12, while 5 and 2 give 7.
    const int pips = rolled[0] == rolled[1] ? 4 * rolled[0] : rolled[0] + rolled[1];
    EXPECT_EQ(match()->getUserRolledPips(), pips) << "counted once";
}

// A round rebuilt on the round table keeps the room the match is played in.
TEST_F(Resume, OnTheRoundTableARebuiltRoundKeepsTheRoomFactor) {
    settings(7, true, false);
    model::game_data room;
    // Saved after settings() and before start(), so the match is resumed in room 1.
    room.room_id = 1;
    room.save();
    saved_match::dice_and_states values = positions::userTurn();
    values.activeState = ROUND_OVER;
    values.overallScore1 = 2;
    values.turnScore1 = 2;
    // savedMatch writes an empty list of rounds although the score says 2 points were won. The one
    // result found after the start must therefore have been rebuilt by the scene.
    savedMatch(positions::lastCheckerOut(), values);
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(match()->getRoundResults().size(), 1u);
    EXPECT_EQ(match()->getRoundResults()[0].room_factor,
              model::room_data::get_rooms().at(1).multiplier);
    // Keeps the check above meaningful: with a multiplier of 1 it could not tell the room's factor
    // from a plain 1.
    EXPECT_NE(match()->getRoundResults()[0].room_factor, 1.0f);
}

}  // namespace
