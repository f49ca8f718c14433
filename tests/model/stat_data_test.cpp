/*
 * Exercises the saved statistics and the flag for an open match. The counting methods change a
 * stat_data in memory and save it, and a second object built afterwards reads the stored document,
 * so its values show what was really written. Other tests store a document by hand first, to see
 * how old, damaged or extreme values are read. The grade table needs no document, as the grades
 * follow from the two counts set on the object.
 */
#include "model/stat_data.h"

#include <cmath>
#include <limits>
#include <vector>

#include "model/saved_game_data.h"
#include "model_fixture.h"

namespace {

using model_testing::ModelTest;
using StatData = ModelTest;

struct GradeCase {
    int game;
    int win;
    int badge;
    int rival;
};

// GoogleTest finds this by argument type and prints a case as "7 of 20" instead of as raw bytes.
void PrintTo(const GradeCase& c, std::ostream* out) {
    *out << c.win << " of " << c.game;
}

class Grades : public ModelTest, public ::testing::WithParamInterface<GradeCase> {};

// The counts are set directly, which allows pairs that counting would not produce, such as more
// wins than matches.
TEST_P(Grades, FollowTheShareOfMatchesWon) {
    const GradeCase c = GetParam();
    model::stat_data stats;
    stats.game = c.game;
    stats.win = c.win;
    EXPECT_EQ(stats.get_badge_level(), c.badge) << c.win << "/" << c.game;
    EXPECT_EQ(stats.get_user_rival_level(), c.rival) << c.win << "/" << c.game;
}

// The two grades divide by different counts: the badge by all matches, the rival by one fewer.
// With 7 wins of 20 the badge sees 7/20 = 0.35 and just reaches 2, while the rival sees 7/19 =
// 0.368, below 0.4, and stays at 0. Below ten matches the badge is 1, and below four the rival is
// 1, whatever the wins.
INSTANTIATE_TEST_SUITE_P(
    Table, Grades,
    ::testing::Values(GradeCase{0, 0, 1, 1},
                      GradeCase{3, 3, 1, 1},  // too few matches for a rival grade
                      GradeCase{3, 0, 1, 1}, GradeCase{4, 1, 1, 0},  // 1/3 of the earlier matches
                      GradeCase{5, 2, 1, 1},                         // 2/4 = 0.5
                      GradeCase{5, 3, 1, 2},                         // 3/4
                      GradeCase{9, 9, 1, 2},                         // badges start at ten matches
                      GradeCase{10, 7, 4, 2},
                      GradeCase{10, 5, 3, 2},  // 5/9 = 0.556 is not below 0.55
                      GradeCase{10, 4, 2, 1},  // 4/9 = 0.444
                      GradeCase{10, 3, 1, 0}, GradeCase{20, 13, 4, 2},  // 0.65 exactly
                      GradeCase{20, 7, 2, 0},   // 0.35 exactly; 7/19 = 0.368
                      GradeCase{11, 4, 2, 1},   // 4/10 = 0.4 is not below 0.4
                      GradeCase{12, 50, 4, 2},  // an edited document with more wins than matches
                      GradeCase{12, -5, 1, 0}));

TEST_F(StatData, CountsEachOutcomeUnderItsOwnKey) {
    model::stat_data stats;
    stats.game_start();
    // Gammon wins come twice and backgammon losses three times, so a count that lands under a
    // neighbouring key shows up in the totals below.
    for (BOARD_STATE state :
         {USER_WON_SINGLE, USER_WON_GAMMON, USER_WON_GAMMON, USER_WON_BACKGAMMON, RIVAL_WON_SINGLE,
          RIVAL_WON_GAMMON, RIVAL_WON_BACKGAMMON, RIVAL_WON_BACKGAMMON, RIVAL_WON_BACKGAMMON}) {
        stats.round_finish(state);
    }
    stats.game_finish(true);
    stats.hint_used();
    stats.hint_used();
    // The vectors are compared in order, so the order of the keys in the document is part of the
    // check, not just their presence.
    EXPECT_EQ(
        stored_keys("stat_data.json"),
        (std::vector<std::string>{"game", "win", "s_win", "g_win", "b_win", "s_loose", "g_loose",
                                  "b_loose", "hints_used", "level_matches", "level_match_wins",
                                  "level_games", "level_game_wins", "die_faces", "rolls", "doubles",
                                  "reviewed_luck", "reviewed_games"}));
    expect_scrambled("stat_data.json");

    const model::stat_data again;
    EXPECT_EQ(again.game, 1);
    EXPECT_EQ(again.win, 1);
    EXPECT_EQ(again.s_win, 1);
    EXPECT_EQ(again.g_win, 2);
    EXPECT_EQ(again.b_win, 1);
    EXPECT_EQ(again.s_loose, 1);
    EXPECT_EQ(again.g_loose, 1);
    EXPECT_EQ(again.b_loose, 3);
    EXPECT_EQ(again.hints_used, 2);
}

// Old or odd arrays are brought to one entry per level, and counting then goes on from what was
// read.
TEST_F(StatData, CountsByLevelAndTheDiceOfARecordedMatch) {
    // A document from before the counts by level and of the dice.
    write_stored("stat_data.json", R"({"game": 4, "win": 2, "level_games": [1, -5, 2, 9]})");
    model::stat_data stats;
    EXPECT_EQ(stats.game, 4);
    EXPECT_EQ(stats.level_matches, (std::vector<int>{0, 0, 0}));
    // The -5 becomes 0 and the fourth entry is dropped, because there are three levels.
    EXPECT_EQ(stats.level_games, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(stats.die_faces, (std::vector<int>(6, 0)));

    stats.level_match_start(2);
    stats.level_round_finish(2, true);
    stats.level_round_finish(2, false);
    stats.level_match_won(2);
    // Levels 3 and -1 lie just outside the indexes 0 to 2; both calls must leave the arrays as
    // they are.
    stats.level_match_start(3);  // no such level
    stats.level_round_finish(-1, true);

    namespace mr = model::match_record;
    mr::record match;
    mr::game played;
    played.actions = {mr::rolled(mr::kPlayer, {3, 1}, {}), mr::rolled(mr::kComputer, {6, 6}, {}),
                      mr::cube_action(mr::action_kind::double_offer, mr::kPlayer, 2),
                      mr::rolled(mr::kPlayer, {6, 1}, {})};
    match.games = {played, played};
    // One game holds the rolls 3-1, 6-6 and 6-1, which is two ones, one three and three sixes. The
    // game is in the match twice, giving 4, 2 and 6 faces, 6 rolls and 2 doubles. Both sides' dice
    // count, and the cube action between them adds nothing.
    stats.count_dice(match);

    const model::stat_data again;
    EXPECT_EQ(again.level_matches, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(again.level_match_wins, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(again.level_games, (std::vector<int>{1, 0, 4}));
    EXPECT_EQ(again.level_game_wins, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(again.die_faces, (std::vector<int>{4, 0, 2, 0, 0, 6}));
    EXPECT_EQ(again.rolls, 6);
    EXPECT_EQ(again.doubles, 2);
}

TEST_F(StatData, InPlayRoundSavesWithoutCountingAndALostMatchWritesNothing) {
    model::stat_data stats;
    // This must come before the round below, which does save; afterwards a missing document could
    // no longer prove that a lost match writes nothing.
    stats.game_finish(false);
    EXPECT_FALSE(stored("stat_data.json"));
    stats.round_finish(BOARD_IN_PLAY);
    ASSERT_TRUE(stored("stat_data.json"));
    const model::stat_data again;
    EXPECT_EQ(
        again.s_win + again.g_win + again.b_win + again.s_loose + again.g_loose + again.b_loose, 0);
}

// Both counts start at the largest int, where one more step would be signed overflow, so they have
// to stay put.
TEST_F(StatData, CountsStopAtTheTopOfTheRange) {
    write_stored("stat_data.json", "{\"game\": 2147483647, \"win\": 2147483647}");
    model::stat_data stats;
    stats.game_start();
    stats.game_finish(true);
    EXPECT_EQ(stats.game, 2147483647);
    EXPECT_EQ(stats.win, 2147483647);
}

TEST_F(StatData, ReviewedLuckAddsUpAcrossMatchesAndOldDocumentsReadNone) {
    // A document from before the reviews were counted.
    write_stored("stat_data.json", R"({"game": 3, "win": 1, "hints_used": 2})");
    model::stat_data stats;
    EXPECT_EQ(stats.reviewed_games, 0);
    EXPECT_EQ(stats.reviewed_luck, 0.0f);
    // With no reviewed games the average is 0 instead of a division by zero.
    EXPECT_EQ(model::average_reviewed_luck(stats), 0.0);

    // The luck is a running sum and the games are its divisor: 0.25 - 0.625 = -0.375 over 3 + 2 =
    // 5 games gives -0.075. Negative luck is a normal value.
    model::add_reviewed_luck(stats, 0.25, 3);
    model::add_reviewed_luck(stats, -0.625, 2);
    const model::stat_data again;
    EXPECT_EQ(again.reviewed_games, 5);
    EXPECT_FLOAT_EQ(again.reviewed_luck, -0.375f);
    EXPECT_NEAR(model::average_reviewed_luck(again), -0.075, 1e-9);
    EXPECT_EQ(again.game, 3);
    EXPECT_EQ(again.hints_used, 2);
}

TEST_F(StatData, ReviewedLuckRefusesWhatItCannotCount) {
    model::stat_data fresh;
    model::add_reviewed_luck(fresh, std::nan(""), 1);
    EXPECT_FALSE(stored("stat_data.json")) << "a refused luck writes nothing";

    // Besides luck that is not finite and game counts below one, 1e39 is refused because a float
    // ends near 3.4e38, and the largest int because adding it to the 4 games already counted would
    // overflow.
    const struct {
        double luck;
        int games;
    } refused[] = {{0.5, 0},
                   {0.5, -2},
                   {std::nan(""), 1},
                   {std::numeric_limits<double>::infinity(), 1},
                   {-std::numeric_limits<double>::infinity(), 2},
                   {1e39, 1},  // beyond what the document's number holds
                   {0.5, std::numeric_limits<int>::max()}};
    for (const auto& c : refused) {
        model::stat_data stats;
        // A known state is saved first, so a refusal can be checked both in the object and in the
        // document.
        stats.reviewed_luck = 1.5f;
        stats.reviewed_games = 4;
        stats.save();
        model::add_reviewed_luck(stats, c.luck, c.games);
        const model::stat_data again;
        EXPECT_EQ(stats.reviewed_games, 4) << c.luck << " over " << c.games;
        EXPECT_EQ(again.reviewed_games, 4) << c.luck << " over " << c.games;
        EXPECT_FLOAT_EQ(again.reviewed_luck, 1.5f) << c.luck << " over " << c.games;
    }
}

// The game count decides: -3 and 2.5 both read as 0 games, and with 0 games the average is 0 even
// where a luck of 2.5 is stored.
TEST_F(StatData, DamagedReviewedLuckReadsAsNone) {
    for (const char* text : {R"({"reviewed_luck": "lucky", "reviewed_games": -3})",
                             R"({"reviewed_luck": 1e300, "reviewed_games": 2.5})",
                             R"({"reviewed_luck": 2.5, "reviewed_games": 0})"}) {
        write_stored("stat_data.json", text);
        const model::stat_data stats;
        EXPECT_EQ(stats.reviewed_games, 0) << text;
        EXPECT_EQ(model::average_reviewed_luck(stats), 0.0) << text;
    }
}

using SavedGameData = ModelTest;

// Numbers, strings, a missing member, a bare true at the root and a missing document all mean that
// no match is open.
TEST_F(SavedGameData, OnlyALiteralTrueMeansAnOpenMatch) {
    EXPECT_FALSE(model::saved_game_data().active);
    for (const char* text :
         {"{\"active\": false}", "{\"active\": 1}", "{\"active\": \"true\"}", "{}", "true"}) {
        write_stored("saved_game_data.json", text);
        EXPECT_FALSE(model::saved_game_data().active) << text;
    }
    // The last argument stores the text unscrambled. Unscrambling it on reading garbles it, so
    // even a literal true is lost.
    write_stored("saved_game_data.json", "{\"active\": true}", false);
    EXPECT_FALSE(model::saved_game_data().active) << "a plain document is read as scrambled";
}

TEST_F(SavedGameData, SavedFlagReadsBack) {
    model::saved_game_data flag;
    flag.active = true;
    flag.save();
    EXPECT_EQ(stored_keys("saved_game_data.json"), std::vector<std::string>{"active"});
    expect_scrambled("saved_game_data.json");
    EXPECT_TRUE(model::saved_game_data().active);
    // Saving false after true shows that the flag can be taken back, not just set.
    flag.active = false;
    flag.save();
    EXPECT_FALSE(model::saved_game_data().active);
}

}  // namespace
