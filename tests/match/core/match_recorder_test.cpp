/*
 * Checks how MatchRecorder turns the table's moves into a match record and how that record is
 * saved, resumed and filed. Plays, cube answers and results go in through the recorder's calls,
 * and the tests compare either current() or the documents read back. Saves pass through a queue,
 * so flushDocumentSaves() has to run before a document is read. Each test gets its own temporary
 * folder and so begins without any records.
 */
#include "match/match_recorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/match_record_documents.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/log.h"
#include "support/temp_dir.h"
#include "table/board_geometry.h"

namespace {

namespace mr = model::match_record;
using mr::cube_action;
using mr::rolled;
using table::geometry::kBarPlace;
using table::geometry::kRemovedPlace;
using table::geometry::kUserCollectTrack;
using table::geometry::kUserHitTrack;

class MatchRecorderTest : public ::testing::Test {
  protected:
    MatchRecorderTest() { engine::Log::setQuiet(true); }
    // The quiet setting is shared by the whole process, so it is put back for tests that run
    // later.
    ~MatchRecorderTest() override { engine::Log::setQuiet(false); }

    // The second value switches the Crawford rule on. The doubling member is left out and takes
    // its default, which the resume test expects to be false.
    static MatchRecorder::setup seven_points() { return {7, true, 2, 3, {"Ayse", "Omar"}}; }

    testing_support::TempWritableDir dir;
};

// The checker pointer stays null, so the recorder has only the places and the die to work from.
table::user_move logged(unsigned from, unsigned to, int die) {
    return {nullptr, from, to, die};
}

TEST_F(MatchRecorderTest, RecordsPlaysInTheMoversNumberingWithHitsEntriesAndBearOffs) {
    MatchRecorder recorder;
    recorder.begin_match(seven_points());
    // The player (moving down the table's points) plays 8/5 6/5: table
    // points 7 -> 4 and 5 -> 4.
    recorder.player_played({3, 1}, {logged(7, 4, 3), logged(5, 4, 1)});
    // The computer (moving up) hits on its 18-point: rules point 6 is the
    // player's 7-point.
    recorder.computer_played({6, 1}, {{0, 6, 6, 1}, {6, 7, 1, 2}});
    // The player enters from his hit track and hits, the hit logged before
    // the step it belongs to; then bears off from the collect track's side.
    recorder.player_played({5, 2}, {logged(20, kUserHitTrack + 1, -1), logged(kUserHitTrack, 20, 5),
                                    logged(1, kUserCollectTrack, 2)});
    // The computer enters from the bar and bears off.
    recorder.computer_played({4, 6}, {{kBarPlace, 3, 4, 2}, {18, kRemovedPlace, 6, 2}});
    // A roll that could not be played.
    recorder.player_played({6, 6}, {});
    recorder.double_answered(mr::kComputer, 2, true);
    recorder.game_over(0, 2);

    const mr::game& game = recorder.current().games.at(0);
    // Table point p becomes p + 1 for the player and 24 - p for the computer, with 25 for the bar
    // and 0 for off. The player's 20 is thus 21, and so is the computer's 3, while the computer's
    // 18 is 6. The logged entry with die -1 yields no move of its own but sets the hit flag of the
    // step after it. The unplayable 6-6 stays as a roll with no moves, and one answered double
    // gives two actions.
    const std::vector<mr::action> expected = {
        rolled(mr::kPlayer, {3, 1}, {{8, 5, false}, {6, 5, false}}),
        rolled(mr::kComputer, {6, 1}, {{24, 18, true}, {18, 17, false}}),
        rolled(mr::kPlayer, {5, 2}, {{25, 21, true}, {2, 0, false}}),
        rolled(mr::kComputer, {4, 6}, {{25, 21, false}, {6, 0, false}}),
        rolled(mr::kPlayer, {6, 6}, {}),
        cube_action(mr::action_kind::double_offer, mr::kComputer, 2),
        cube_action(mr::action_kind::take, mr::kPlayer),
    };
    EXPECT_EQ(game.actions, expected);
    // The score is the one at the start of the game, so the 2 points just won are not in it.
    EXPECT_EQ(game.score, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(game.winner, mr::kComputer);
    EXPECT_EQ(game.points, 2);
}

TEST_F(MatchRecorderTest, TheFinishedMatchJoinsTheListAndClosesTheOneInProgress) {
    MatchRecorder recorder;
    recorder.begin_match({1, false, 0, 1, {"Ayse", "Omar"}});
    recorder.player_played({3, 1}, {logged(7, 4, 3), logged(5, 4, 1)});
    recorder.save();
    engine::flushDocumentSaves();
    // Has to be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(mr::read_open_record().has_value());
    EXPECT_EQ(mr::read_open_record()->games.at(0).actions.size(), 1u);

    // A refused cube ends the game at its value before the offer, so the player wins 1 point and
    // not 2. That is the full length of this match and decides it.
    recorder.double_answered(mr::kPlayer, 2, false);
    recorder.game_over(1, 0);
    recorder.finish_match(false);
    engine::flushDocumentSaves();

    EXPECT_FALSE(mr::read_open_record().has_value());
    const std::vector<mr::record> finished = mr::read_finished_records();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], recorder.current());
    EXPECT_EQ(finished[0].winner, mr::kPlayer);
    EXPECT_FALSE(finished[0].forfeited);

    // Left from the end screen: the match is filed already.
    EXPECT_FALSE(recorder.finish_match(false));
    // Flushed again so that a second filing, had one been queued, would show in the count.
    engine::flushDocumentSaves();
    EXPECT_EQ(mr::read_finished_records().size(), 1u);
}

TEST_F(MatchRecorderTest, OnlyTheLastFiftyMatchesAreKept) {
    // The length doubles as a serial number: of matches 1 to 52 the two oldest drop out, which
    // leaves 3 to 52. Nothing is flushed inside the loop, so each filing must build on the list
    // the one before it left, written or not.
    for (int length = 1; length <= 52; ++length) {
        MatchRecorder recorder;
        recorder.begin_match({length, false, 0, 0, {"A", "B"}});
        recorder.game_over(0, length);
        recorder.finish_match(false);
    }
    engine::flushDocumentSaves();
    const std::vector<mr::record> finished = mr::read_finished_records();
    ASSERT_EQ(finished.size(), mr::kFinishedKept);
    EXPECT_EQ(finished.front().length, 3);
    EXPECT_EQ(finished.back().length, 52);
    EXPECT_EQ(finished.back().winner, mr::kComputer);
}

TEST_F(MatchRecorderTest, AResumedMatchGoesOnWithItsRecordWhenTheScoreAgrees) {
    {
        // This recorder is gone before the match is resumed, so whatever the next one knows comes
        // from the saved record.
        MatchRecorder recorder;
        recorder.begin_match(seven_points());
        recorder.player_played({3, 1}, {logged(7, 4, 3), logged(5, 4, 1)});
        recorder.game_over(2, 0);
        recorder.begin_game({2, 0});
        recorder.computer_played({2, 1}, {{0, 2, 2, 2}, {2, 3, 1, 2}});
        recorder.save();
    }
    engine::flushDocumentSaves();

    MatchRecorder resumed;
    resumed.resume_match(seven_points(), {2, 0});
    EXPECT_FALSE(resumed.current().partial);
    EXPECT_EQ(resumed.current().doubling, std::optional<bool>(false));
    ASSERT_EQ(resumed.current().games.size(), 2u);
    EXPECT_EQ(resumed.current().games[1].actions.size(), 1u);

    // A record that does not lead to the saved score is not this match's.
    MatchRecorder stranger;
    MatchRecorder::setup doubling = seven_points();
    doubling.doubling = true;
    // The saved record leads to 2:0, not 4:1, so a new partial record starts with one empty game
    // at 4:1. The changed doubling setting shows that the old record, which holds false, was not
    // taken over.
    stranger.resume_match(doubling, {4, 1});
    EXPECT_TRUE(stranger.current().partial);
    EXPECT_EQ(stranger.current().doubling, std::optional<bool>(true));
    ASSERT_EQ(stranger.current().games.size(), 1u);
    EXPECT_EQ(stranger.current().games[0].score, (std::array<int, 2>{4, 1}));
    EXPECT_TRUE(stranger.current().games[0].actions.empty());
}

TEST_F(MatchRecorderTest, MarksTheCrawfordGameOnlyAndDropsARestartedGame) {
    MatchRecorder recorder;
    recorder.begin_match({3, true, 0, 0, {"A", "B"}});
    recorder.begin_game({0, 0});
    recorder.game_over(2, 0);
    recorder.begin_game({2, 0});
    recorder.player_played({4, 2}, {logged(7, 3, 4), logged(5, 3, 2)});
    // The round starts again on the starting position: the game so far goes.
    recorder.begin_game({2, 0});
    recorder.game_over(0, 1);
    // At 2:1 the player is still one point short of 3, but the Crawford game was the one begun at
    // 2:0, and a match has just one.
    recorder.begin_game({2, 1});
    const std::vector<mr::game>& games = recorder.current().games;
    // Four begin_game() calls leave three games, because the second call at 2:0 replaced the
    // unfinished game instead of adding one.
    ASSERT_EQ(games.size(), 3u);
    EXPECT_FALSE(games[0].crawford);
    EXPECT_TRUE(games[1].crawford);
    EXPECT_TRUE(games[1].actions.empty());
    EXPECT_FALSE(games[2].crawford);

    MatchRecorder noRule;
    noRule.begin_match({3, false, 0, 0, {"A", "B"}});
    // The same score that marks a Crawford game above, now with the rule switched off.
    noRule.begin_game({2, 0});
    EXPECT_FALSE(noRule.current().games[0].crawford);
}

TEST_F(MatchRecorderTest, AMatchLeftUndecidedIsFiledAsForfeited) {
    MatchRecorder recorder;
    recorder.begin_match(seven_points());
    recorder.player_played({3, 1}, {logged(7, 4, 3), logged(5, 4, 1)});
    // No game has ended, so the score decides nothing; true marks the match as given up, and the
    // win goes to the computer. The unfinished game keeps its one recorded roll.
    recorder.finish_match(true);
    engine::flushDocumentSaves();
    const std::vector<mr::record> finished = mr::read_finished_records();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].forfeited);
    EXPECT_EQ(finished[0].winner, mr::kComputer);
    EXPECT_EQ(finished[0].games.at(0).actions.size(), 1u);
}

}  // namespace
