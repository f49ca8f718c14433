// A saved match whose documents are damaged in any way resumes or starts
// afresh: the table always holds fifteen checkers a side and waits for the
// player in a state he can act in.

#include <string>

#include "model/saved_game_data.h"
#include "model/storage/storage.h"
#include "model/user_info.h"
#include "platform/engine/ui/button.h"
#include "positions.h"
#include "shell/shell_links.h"

namespace {

// One way of spoiling a saved match: which document is replaced, with what text, and a description
// that goes into the failure messages.
struct Damage {
    const char* what;
    const char* document;
    // Handed on to writeToFile as its last argument. The table sets it for the layout and the flag
    // and leaves it off for the dice states and the round results, so a new row should follow the
    // setting used for the same document.
    bool scrambled;
    std::string text;
};

class DamagedDocuments : public MatchSceneTest, public ::testing::WithParamInterface<Damage> {};

// A layout is a list of 28 places, each listing the owner of every checker on it, with 0 for the
// user and 1 for the computer. The first 24 are the points, followed by two hit tracks and two
// trays. In the second row the user has 6 + 3 + 5 + 2 checkers, which makes 16. Most rows stay
// readable JSON, so they test the checks on the values and not just the parser.
const Damage kDamages[] = {
    {"layout that is no JSON", saved_match::kBoardLayoutDocument, true, "[[1,1],[0"},
    {"layout with sixteen checkers of the user", saved_match::kBoardLayoutDocument, true,
     std::string("[[1,1],[],[],[],[],[0,0,0,0,0,0],[],[0,0,0],[],[],[],[1,1,1,1,1],[0,0,0,0,0],"
                 "[],[],[],[1,1,1],[],[1,1,1,1,1],[],[],[],[],[0,0],[],[],[],[]]")},
    {"layout with a place beyond the trays", saved_match::kBoardLayoutDocument, true,
     std::string("[[1,1],[],[],[],[],[0,0,0,0,0],[],[0,0,0],[],[],[],[1,1,1,1,1],[0,0,0,0,0],"
                 "[],[],[],[1,1,1],[],[1,1,1,1,1],[],[],[],[],[0,0],[],[],[],[],[0]]")},
    {"layout with two owners on one point", saved_match::kBoardLayoutDocument, true,
     std::string("[[1,0],[1],[],[],[],[0,0,0,0,0],[],[0,0,0],[],[],[],[1,1,1,1,1],[0,0,0,0,0],"
                 "[],[],[],[1,1,1],[],[1,1,1,1,1],[],[],[],[],[0],[0],[],[],[]]")},
    {"layout with an unknown owner", saved_match::kBoardLayoutDocument, true,
     std::string("[[1,1],[],[],[],[],[0,0,0,0,7],[],[0,0,0],[],[],[],[1,1,1,1,1],[0,0,0,0,0],"
                 "[],[],[],[1,1,1],[],[1,1,1,1,1],[],[],[],[],[0,0],[],[],[],[]]")},
    {"counters that are no object", saved_match::kDiceStatesDocument, false, "[1,2,3]"},
    {"counters cut short", saved_match::kDiceStatesDocument, false,
     "{\"doublingDiceFace\": 0, \"dice1\": 3"},
    {"a state that is never saved", saved_match::kDiceStatesDocument, false,
     "{\"doublingDiceFace\":0,\"dice1\":3,\"dice2\":1,\"activeState\":12,\"lastDoubledPlayer\":2,"
     "\"numberOfRerolls\":0,\"playerDiceAndDoubles1\":0,\"playerDiceAndDoubles2\":0,"
     "\"agentDiceAndDoubles1\":0,\"agentDiceAndDoubles2\":0,\"overallScore1\":0,"
     "\"overallScore2\":0,\"doubles1\":0,\"doubles2\":0,\"diceTotals1\":0,\"diceTotals2\":0,"
     "\"turnScore1\":0,\"turnScore2\":0,\"ugi\":{\"level\":1,\"badge\":1,\"name\":\"R\","
     "\"avatar\":\"avatars/1.png\"},\"playableDice\":[1,3]}"},
    {"dice and a cube out of range", saved_match::kDiceStatesDocument, false,
     "{\"doublingDiceFace\":9,\"dice1\":0,\"dice2\":12,\"activeState\":0,"
     "\"lastDoubledPlayer\":5,\"numberOfRerolls\":-3,\"playerDiceAndDoubles1\":0,"
     "\"playerDiceAndDoubles2\":0,\"agentDiceAndDoubles1\":0,\"agentDiceAndDoubles2\":0,"
     "\"overallScore1\":-4,\"overallScore2\":2147483647,\"doubles1\":0,\"doubles2\":0,"
     "\"diceTotals1\":0,\"diceTotals2\":0,\"turnScore1\":0,\"turnScore2\":0,"
     "\"ugi\":7,\"playableDice\":[0,9,9,9,9,9]}"},
    {"rounds that are no list", saved_match::kRoundResultsDocument, false,
     "{\"round_results\": 3}"},
    {"an empty flag with documents left", "saved_game_data.json", true, ""},
};

TEST_P(DamagedDocuments, ResumeOrStartAfreshOnASoundTable) {
    settings(5, true, false);
    // A sound match is saved first and one document is then overwritten, so each row meets the
    // other documents intact.
    savedMatch(positions::start(), positions::userMoving(3, 1));
    FileOperation::writeToFile(GetParam().document, GetParam().text, GetParam().scrambled);

    GameScene* scene = start();
    ASSERT_NE(scene, nullptr) << GetParam().what;
    advance(1.0f);
    int user = 0, rival = 0;
    // Counts checkers over all places, including hit tracks and trays, so a checker lost or
    // doubled while repairing the layout shows up wherever it went. An owner other than the user
    // is counted as the computer's.
    for (const auto& place : owners()) {
        for (const int owner : place) (owner == OWNER_USER ? user : rival) += 1;
    }
    EXPECT_EQ(user, 15) << GetParam().what;
    EXPECT_EQ(rival, 15) << GetParam().what;
    const GAME_STATE state = scene->getActiveState();
    // Both outcomes are accepted: a match resumed where it stood, or one begun afresh that has
    // reached one of its first states. The point is that the scene does not hang in a state such
    // as the unsaved one in the table.
    EXPECT_TRUE(state == USER_MOVING || state == USER_TURN || state == ROUND_START ||
                state == RIVAL_TURN)
        << GetParam().what << ": state " << state;
    // The cube is kept as a power of two, face 3 standing for 8, so 0 to 6 covers 1 to 64. The row
    // with face 9 must end up inside this range.
    EXPECT_GE(scene->getDoublingDiceFace(), 0);
    EXPECT_LE(scene->getDoublingDiceFace(), 6);
    EXPECT_TRUE(model::saved_game_data().active);
    // What the scene goes on with is what the documents hold now.
    EXPECT_TRUE(saved_match::read_board_layout().has_value()) << GetParam().what;
    EXPECT_TRUE(saved_match::read_dice_and_states().has_value()) << GetParam().what;
}

// Each row of the table becomes a test of its own, so one failing kind of damage does not hide the
// others.
INSTANTIATE_TEST_SUITE_P(Scene, DamagedDocuments, ::testing::ValuesIn(kDamages));

// Neither side can ever move again: both wait on their hit tracks in front
// of closed boards. The round starts again, keeping the score.
TEST_F(MatchSceneTest, BothSidesClosedOutStartTheRoundAgain) {
    settings(5, true, false);
    // An uneven score, 2 to 1, is set so that a lost or swapped score can be told from a kept one.
    saved_match::dice_and_states values = positions::userTurn();
    values.overallScore1 = 2;
    values.overallScore2 = 1;
    // Pairs on 0 to 5 and on 18 to 23 close both home boards, and each side has one checker on its
    // hit track, 24 or 25. The pairs on 9 and 14 bring each side to fifteen: 12 + 2 + 1.
    savedMatch(layoutOf({{0, OWNER_USER, 2},
                         {1, OWNER_USER, 2},
                         {2, OWNER_USER, 2},
                         {3, OWNER_USER, 2},
                         {4, OWNER_USER, 2},
                         {5, OWNER_USER, 2},
                         {9, OWNER_USER, 2},
                         {24, OWNER_USER, 1},
                         {18, OWNER_RIVAL, 2},
                         {19, OWNER_RIVAL, 2},
                         {20, OWNER_RIVAL, 2},
                         {21, OWNER_RIVAL, 2},
                         {22, OWNER_RIVAL, 2},
                         {23, OWNER_RIVAL, 2},
                         {14, OWNER_RIVAL, 2},
                         {25, OWNER_RIVAL, 1}}),
               values);
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getActiveState(), ROUND_START);
    EXPECT_EQ(scene->getUserScore(), 2);
    EXPECT_EQ(scene->getRivalScore(), 1);
    // The new round is already saved before any more frames run, so a restart at this moment would
    // not load the blocked position again.
    EXPECT_EQ(saved_match::read_board_layout(), saved_match::board_layout::starting_position());
    advance(1.0f);
    EXPECT_TRUE(scene->getRollButton()->isVisible());
}

}  // namespace

namespace {

// A suite of its own for the flag document, using the match fixture unchanged.
class DamagedFlag : public MatchSceneTest {};

// A half-written saved-match flag neither drops the match in progress nor
// charges its stake a second time.
TEST_F(DamagedFlag, ResumesTheMatchInProgressWithoutASecondStake) {
    settings(5, true, false);
    saved_match::dice_and_states values = positions::userTurn();
    values.overallScore1 = 1;
    // The score of one is backed by a matching round result below, so the saved documents agree
    // with each other and the flag is the one thing damaged.
    values.turnScore1 = 1;
    savedMatch(positions::start(), values);
    saved_match::save_round_results({{USER_WON_SINGLE, 0, 1.0f}});
    // The text breaks off in the middle of the word true, as a write that was interrupted would
    // leave it.
    FileOperation::writeToFile("saved_game_data.json", "{\n    \"active\": tr", true);
    // Read after the damage and before the start, so a stake taken while resuming would show as a
    // difference.
    const std::uint32_t credits = model::user_info().credits;

    ASSERT_TRUE(ShellLinks::installed().isMatchOpen) << "the splash asks the match";
    // Asked before the scene exists, so the answer has to come from the documents, and the broken
    // flag must not turn it into no.
    EXPECT_TRUE(ShellLinks::installed().isMatchOpen());
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(match()->getUserScore(), 1);
    EXPECT_EQ(match()->getActiveState(), USER_TURN);
    EXPECT_EQ(model::user_info().credits, credits);
    EXPECT_TRUE(model::saved_game_data().active) << "the flag is written whole again";
}

}  // namespace
