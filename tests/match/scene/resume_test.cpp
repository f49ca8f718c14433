// A match killed at each of its save points comes back as it was.

#include <fstream>
#include <sstream>

#include "app/demo_player.h"
#include "model/stat_data.h"
#include "model/user_info.h"
#include "platform/engine/ui/button.h"
#include "positions.h"

namespace {

// What must survive a kill, gathered into one value so that two moments of a match can be compared
// at once.
struct Snapshot {
    std::vector<std::vector<int>> owners;
    GAME_STATE state;
    int userScore, rivalScore, cube, lastDoubled;
    std::vector<int> dice, playableDice;
    std::string rival;
    int rolledPips, rolledDoubles;
    // Only the number of legal moves is compared. With equal owners and playable dice that is
    // enough to show that they were worked out again.
    std::size_t legalMoves;

    // The defaulted comparison covers every member, so a field added here is checked without
    // further code, as long as snapshot() fills it in the same order.
    bool operator==(const Snapshot&) const = default;
};

class Resume : public MatchSceneTest {
  protected:
    Snapshot snapshot() const {
        const GameScene& scene = *match();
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
        demo.start();
        bool computerPlayed = false;
        EXPECT_TRUE(advanceUntil(
            [&] {
                // Remembers that the computer's turn was seen, since it is over again by the time
                // most conditions hold. Without it a condition could match on the opening
                // position, before anything worth restoring has happened.
                computerPlayed = computerPlayed || match()->getActiveState() == RIVAL_TURN;
                return computerPlayed && reached(*match());
            },
            600, 0.05f));
        // Reached also when the limit of 600 virtual seconds runs out; the failed expectation
        // above then tells that the picture is not of the wanted moment.
        return snapshot();
    }

    static int chipSinks(const std::string& dataDir) {
        std::ifstream log(dataDir + "analytics.jsonl");
        std::stringstream text;
        text << log.rdbuf();
        int count = 0;
        // Moving on by one after each hit keeps the search from finding the same one again. A log
        // that does not exist reads as empty text and gives 0.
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
        // Catches the moment before a die is used: 3 and 3 must leave four playable dice, 3 and 1
        // two. The snapshot holds the rolled pips and doubles as well, so a roll counted again on
        // resuming would make the comparison fail.
        return scene.getActiveState() == USER_MOVING && dice.size() == 2 &&
               scene.getPlayableDice().size() == (dice[0] == dice[1] ? 4u : 2u);
    });
    kill();
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(match()->getDiceNodes()[0]->isVisible(), true);
}

TEST_F(Resume, OnTheRoundTableWithTheRoundCountedOnce) {
    settings(7, true, false);
    savedMatch(positions::lastCheckerOut(), positions::userMoving(2, 1));
    ASSERT_NE(start(), nullptr);
    // The 1 bears off the user's fifteenth checker while the rival has none off, a gammon worth 2
    // points with the cube at 1. That is the score expected after the resume.
    tap(topChecker(0));
    ASSERT_EQ(match()->getActiveState(), ROUND_OVER);
    // Killed before the round table opens.
    kill();
    ASSERT_NE(start(), nullptr);
    advance(0.4f);
    EXPECT_EQ(roundTables_, 1);
    EXPECT_EQ(match()->getUserScore(), 2);
    EXPECT_EQ(match()->getRoundResults().size(), 1u);
    // The win was recorded before the kill. A second count on resuming would make this 2.
    EXPECT_EQ(model::stat_data().g_win, 1);

    tap(find("gameScene/roundTable/#26"));
    EXPECT_EQ(match()->getActiveState(), ROUND_START);
    EXPECT_EQ(match()->getUserScore(), 2);
    EXPECT_EQ(saved_match::read_board_layout(), saved_match::board_layout::starting_position());
    advance(1.0f);
    // Checked again once the next round has opened, since leaving the round table must not record
    // the win a second time either.
    EXPECT_EQ(model::stat_data().g_win, 1);
}

TEST_F(Resume, TakesTheStakeOnlyWhenTheMatchIsNew) {
    settings(5, true, false);
    ASSERT_NE(start(), nullptr);
    const std::uint32_t afterStake = model::user_info().credits;
    EXPECT_EQ(afterStake, model::user_info::kStartingCredits - 100);
    // Killed right after the start, with no move made: the new match must already be saved as
    // open, or the second start would take another stake.
    kill();
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(model::user_info().credits, afterStake);
    // The log lies in the data folder, which outlives the kill, so it covers both starts and must
    // show a single entry for the stake.
    EXPECT_EQ(chipSinks(stage_->dataDir()), 1);
}

}  // namespace
