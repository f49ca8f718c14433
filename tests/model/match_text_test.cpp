/*
 * Tests the match text exporter in both directions around one sample match. three_point_match
 * builds the record and kThreePointText holds the same match written by hand, so the first test
 * compares the output character by character. The others pass text through read_match_text and
 * compare records, after as_text_holds has removed what the text cannot carry. This second route
 * depends on the reader as well as the exporter, while the comparison with the fixed text does
 * not.
 */
#include "model/match_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "match_text_reader.h"

namespace {

namespace mr = model::match_record;
using model_testing::read_match_text;
using mr::cube_action;
using mr::rolled;

// The score is the one before the game starts, in the order player, computer.
mr::game game(std::array<int, 2> score, std::vector<mr::action> actions, int winner, int points,
              bool crawford = false) {
    mr::game played;
    played.score = score;
    played.crawford = crawford;
    played.actions = std::move(actions);
    played.winner = winner;
    played.points = points;
    return played;
}

// Short names keep the move lists below readable as a table.
constexpr int P = mr::kPlayer;
constexpr int C = mr::kComputer;

// A 3-point match under the Crawford rule: hits, an entry from the bar that
// hits, a dance, a taken double, bear-offs, the Crawford game, doubles, and
// a dropped double that ends the match.
mr::record three_point_match() {
    mr::record match;
    match.length = 3;
    match.crawford_rule = true;
    match.names = {"Ayşe", "Omar"};
    match.winner = P;
    // Scores carry over from game to game: the computer's 2 points in game 1 make game 2 start at
    // 0 to 2. That is one short of the match length of 3, which makes game 2 the Crawford game.
    // The empty play after 5-5 is the dance, and game 2 opens with the computer, so its first text
    // line has a blank left column.
    match.games = {
        game({0, 0},
             {rolled(P, {3, 1}, {{8, 5, false}, {6, 5, false}}),
              rolled(C, {6, 4}, {{24, 18, false}, {18, 14, false}}),
              rolled(P, {6, 2}, {{13, 7, false}, {7, 5, false}}),
              rolled(C, {4, 3}, {{14, 10, false}, {13, 10, false}}),
              rolled(P, {5, 4}, {{13, 8, false}, {24, 20, false}}),
              rolled(C, {6, 3}, {{13, 7, false}, {13, 10, true}}), rolled(P, {5, 5}, {}),
              cube_action(mr::action_kind::double_offer, C, 2),
              cube_action(mr::action_kind::take, P),
              rolled(C, {2, 1}, {{10, 8, false}, {8, 7, false}}),
              rolled(P, {4, 1}, {{25, 21, true}, {6, 5, false}}),
              rolled(C, {6, 5}, {{6, 0, false}, {5, 0, false}})},
             C, 2),
        game({0, 2},
             {rolled(C, {5, 3}, {{8, 3, false}, {6, 3, false}}),
              rolled(P, {4, 4}, {{6, 2, false}, {6, 2, false}, {5, 1, false}, {5, 1, false}}),
              rolled(C, {2, 1}, {{2, 0, false}, {1, 0, false}})},
             P, 1, true),
        game({1, 2},
             {cube_action(mr::action_kind::double_offer, P, 2),
              cube_action(mr::action_kind::drop, C)},
             P, 1),
    };
    return match;
}

// Written by hand from the format: the player's column at 5, the
// computer's at 36, each game's winner in his column.
const char* const kThreePointText =
    " 3 point match\n"
    "\n"
    " Game 1\n"
    " Ayşe : 0                           Omar : 0\n"
    "  1) 31: 8/5 6/5                    64: 24/18 18/14\n"
    "  2) 62: 13/7 7/5                   43: 14/10 13/10\n"
    "  3) 54: 13/8 24/20                 63: 13/7 13/10*\n"
    "  4) 55:                             Doubles => 2\n"
    "  5)  Takes                         21: 10/8 8/7\n"
    "  6) 41: 25/21* 6/5                 65: 6/0 5/0\n"
    "                                     Wins 2 points\n"
    "\n"
    " Game 2\n"
    " Ayşe : 0                           Omar : 2\n"
    "  1)                                53: 8/3 6/3\n"
    "  2) 44: 6/2 6/2 5/1 5/1            21: 2/0 1/0\n"
    "      Wins 1 point\n"
    "\n"
    " Game 3\n"
    " Ayşe : 1                           Omar : 2\n"
    "  1)  Doubles => 2                   Drops\n"
    "      Wins 1 point and the match\n";

// What the text holds of a record: no Crawford mark, no level, no room.
mr::record as_text_holds(mr::record match) {
    // Equality covers these flags too, so they must be cleared on the expected side; the reader
    // leaves them at their defaults.
    match.crawford_rule = false;
    for (mr::game& played : match.games) {
        played.crawford = false;
        for (mr::action& done : played.actions) {
            // The text has the higher die first, so 1 and 3 come back as 3 and 1 and the expected
            // record needs the same order.
            std::sort(done.dice.begin(), done.dice.end(), std::greater<>());
        }
    }
    return match;
}

// Compares the complete text, so column positions, blank lines and the choice between "point" and
// "points" all count.
TEST(MatchText, WritesTheFormatLineByLine) {
    EXPECT_EQ(mr::to_match_text(three_point_match()), kThreePointText);
}

TEST(MatchText, ReadsBackToTheSameMovesScoresAndResults) {
    mr::record match = three_point_match();
    // Dice as they landed: the text writes the higher first.
    match.games[0].actions[0].dice = {1, 3};
    const auto read = read_match_text(mr::to_match_text(match));
    ASSERT_TRUE(read.has_value());
    // One comparison covers names, scores, actions, winners and points of all games. The expected
    // side comes from the changed match, so its 1-3 is sorted to match the "31:" in the text.
    EXPECT_EQ(*read, as_text_holds(match));
}

TEST(MatchText, AForfeitedOrUnfinishedMatchClaimsNoMatchWin) {
    mr::record match = three_point_match();
    // The record names a match winner although nobody won the last game. The text must not credit
    // that game with the match.
    match.forfeited = true;
    match.winner = C;
    match.games.back().winner = mr::kNobody;
    match.games.back().points = 0;
    const std::string text = mr::to_match_text(match);
    EXPECT_EQ(text.find("and the match"), std::string::npos);
    const auto read = read_match_text(text);
    ASSERT_TRUE(read.has_value());
    // Without a result line the reader leaves the last game unfinished, but its double and drop
    // are still written and read.
    EXPECT_FALSE(read->games.back().finished());
    EXPECT_EQ(read->games.back().actions.size(), 2u);
}

// Uses handwritten text, as the sample output has numbers for bar and off. The narrow gap between
// the scores also shows that the reader splits that line by content, not by column.
TEST(MatchText, TheReaderTakesBarAndOffWrittenAsWords) {
    const auto read = read_match_text(
        " 1 point match\n\n Game 1\n A : 0     B : 0\n"
        "  1) 52: bar/20* 6/4                 61: bar/24 6/off\n");
    ASSERT_TRUE(read.has_value());
    const std::vector<mr::action>& actions = read->games.at(0).actions;
    // The two entries of the line become two actions, player first, so index 0 is the 5-2 and
    // index 1 the 6-1. The size is asserted because the indexing below relies on it.
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].play[0], (mr::step{mr::kBar, 20, true}));
    EXPECT_EQ(actions[1].play[1], (mr::step{6, mr::kOff, false}));
}

}  // namespace
