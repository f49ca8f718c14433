/*
 * Checks how a finished round is scored and worded, when the doubling cube may be used, and which
 * dice and buttons a game state shows. Where there are many cases they stand as rows of input and
 * expected output, and one loop runs them through the function under test, so a new case is a new
 * row. The calls take plain values and no match object, so no test depends on another.
 */
#include "match/match_rules.h"

#include <gtest/gtest.h>

#include "match/match_controls.h"

namespace {

using match_rules::round_end;

// The first three fields go into score_round and the last three are its expected result. The
// expected state can differ from the board, because a declined double overrides what the board
// shows.
struct ScoreCase {
    round_end how;
    BOARD_STATE board;
    // A power of two, not the number on the cube: a backgammon at exponent 2 is worth 3 * 4 = 12
    // points, and a gammon at 6 is worth 2 * 64 = 128.
    int cubeExponent;
    int user;
    int rival;
    int state;
};

TEST(MatchRules, RoundPointsFollowTheOutcomeAndTheCube) {
    const ScoreCase cases[] = {
        {round_end::borne_off, USER_WON_BACKGAMMON, 2, 12, 0, USER_WON_BACKGAMMON},
        {round_end::borne_off, USER_WON_GAMMON, 0, 2, 0, USER_WON_GAMMON},
        {round_end::borne_off, USER_WON_SINGLE, 1, 2, 0, USER_WON_SINGLE},
        {round_end::borne_off, RIVAL_WON_BACKGAMMON, 0, 0, 3, RIVAL_WON_BACKGAMMON},
        {round_end::borne_off, RIVAL_WON_GAMMON, 6, 0, 128, RIVAL_WON_GAMMON},
        {round_end::borne_off, RIVAL_WON_SINGLE, 3, 0, 8, RIVAL_WON_SINGLE},
        {round_end::borne_off, BOARD_IN_PLAY, 3, 0, 0, BOARD_IN_PLAY},
        // A declined double is a single win at the cube before the offer,
        // whatever the position.
        {round_end::user_declined, USER_WON_GAMMON, 4, 0, 16, RIVAL_WON_SINGLE},
        {round_end::rival_declined, RIVAL_WON_BACKGAMMON, 3, 8, 0, USER_WON_SINGLE},
    };
    for (const ScoreCase& c : cases) {
        const auto points = match_rules::score_round(c.how, c.board, c.cubeExponent);
        EXPECT_EQ(points.user, c.user) << c.board << " at cube " << c.cubeExponent;
        EXPECT_EQ(points.rival, c.rival) << c.board << " at cube " << c.cubeExponent;
        EXPECT_EQ(points.state, c.state) << c.board << " at cube " << c.cubeExponent;
    }
}

TEST(MatchRules, CrawfordBarsTheCubeWithinOnePointOfTheFinish) {
    EXPECT_TRUE(match_rules::cube_usable(true, true, 1, 1, 3));
    // The limit is the finish minus one: with 3 points to win, a 2 on either side bars the cube,
    // while 1 : 1 leaves it usable.
    EXPECT_FALSE(match_rules::cube_usable(true, true, 2, 0, 3));
    EXPECT_FALSE(match_rules::cube_usable(true, true, 0, 2, 3));
    // Every later round too, not only the first one at that score.
    EXPECT_FALSE(match_rules::cube_usable(true, true, 2, 2, 3));
    // With the Crawford switch, the second argument, off, the same 2 : 2 keeps the cube.
    EXPECT_TRUE(match_rules::cube_usable(true, false, 2, 2, 3));
    EXPECT_FALSE(match_rules::cube_usable(false, false, 0, 0, 7));
}

TEST(MatchRules, OnlyTheSideWithoutTheLastDoubleMayOfferBelowSixtyFour) {
    using match_rules::kNobodyDoubled;
    using match_rules::kRivalDoubled;
    using match_rules::kUserDoubled;
    EXPECT_TRUE(match_rules::user_may_double(true, kNobodyDoubled, true, 0));
    EXPECT_TRUE(match_rules::user_may_double(true, kRivalDoubled, true, 2));
    EXPECT_FALSE(match_rules::user_may_double(true, kUserDoubled, true, 1));
    // Exponent 6 is 2^6 = 64, the top of the cube, so even the side entitled to redouble is
    // refused. The rival's 5 below is the last that can still go up.
    EXPECT_FALSE(match_rules::user_may_double(true, kRivalDoubled, true, 6));
    EXPECT_FALSE(match_rules::user_may_double(false, kNobodyDoubled, true, 0));
    EXPECT_FALSE(match_rules::user_may_double(true, kNobodyDoubled, false, 0));

    EXPECT_TRUE(match_rules::rival_may_double(true, kNobodyDoubled, 0));
    EXPECT_TRUE(match_rules::rival_may_double(true, kUserDoubled, 5));
    EXPECT_FALSE(match_rules::rival_may_double(true, kRivalDoubled, 1));
    EXPECT_FALSE(match_rules::rival_may_double(true, kUserDoubled, 6));
    EXPECT_FALSE(match_rules::rival_may_double(false, kNobodyDoubled, 0));
}

}  // namespace

namespace {

TEST(MatchRules, TheRoundsEndIsToldByWhoWonHowOrWhoRefused) {
    // The state alone can't tell a single win from a refused double, as score_round gives both the
    // same one. The flag decides: RIVAL_WON_SINGLE is END_LOST_SINGLE without it and
    // END_REFUSED_BY_USER with it.
    struct Case {
        int state;
        bool declined;
        const char* key;
    };
    const Case cases[] = {
        {USER_WON_BACKGAMMON, false, "END_WON_BACKGAMMON"},
        {USER_WON_GAMMON, false, "END_WON_GAMMON"},
        {USER_WON_SINGLE, false, "END_WON_SINGLE"},
        {RIVAL_WON_BACKGAMMON, false, "END_LOST_BACKGAMMON"},
        {RIVAL_WON_GAMMON, false, "END_LOST_GAMMON"},
        {RIVAL_WON_SINGLE, false, "END_LOST_SINGLE"},
        {USER_WON_SINGLE, true, "END_REFUSED_BY_RIVAL"},
        {RIVAL_WON_SINGLE, true, "END_REFUSED_BY_USER"},
        {BOARD_IN_PLAY, false, ""},
    };
    for (const Case& c : cases) {
        // EXPECT_STREQ compares the characters, where EXPECT_EQ on two char pointers would compare
        // addresses.
        EXPECT_STREQ(match_rules::round_end_text_key(c.state, c.declined), c.key) << c.state;
    }
}

}  // namespace

namespace {

// What each state shows; a state that is no row changes nothing.
TEST(MatchControls, EachStateShowsItsDiceAndButtons) {
    using match_controls::button_shown;
    using match_controls::dice_shown;
    struct Case {
        GAME_STATE state;
        dice_shown user;
        dice_shown rival;
        button_shown roll;
        button_shown doubling;
        button_shown moveButtons;
        // Also tells what placeDice should be: 0 means it is expected to be false, and the
        // position is then not compared.
        float userFirstX;
    };
    const Case cases[] = {
        {USER_MOVING, dice_shown::shown, dice_shown::hidden, button_shown::hidden,
         button_shown::hidden, button_shown::by_rule, 0.63f},
        {USER_OPENING_MOVE, dice_shown::shown, dice_shown::hidden, button_shown::hidden,
         button_shown::hidden, button_shown::by_rule, 0.63f},
        {RIVAL_TURN, dice_shown::hidden, dice_shown::shown, button_shown::hidden,
         button_shown::hidden, button_shown::hidden, 0.63f},
        {USER_TURN, dice_shown::hidden, dice_shown::hidden, button_shown::shown,
         button_shown::by_rule, button_shown::hidden, 0.63f},
        {USER_ROLLING, dice_shown::unchanged, dice_shown::hidden, button_shown::hidden,
         button_shown::hidden, button_shown::hidden, 0.63f},
        {ROUND_START, dice_shown::hidden, dice_shown::hidden, button_shown::shown,
         button_shown::hidden, button_shown::hidden, 0.68f},
        {OPENING_ROLL, dice_shown::first_only, dice_shown::first_only, button_shown::hidden,
         button_shown::hidden, button_shown::hidden, 0},
        {ROUND_FINISHED, dice_shown::hidden, dice_shown::hidden, button_shown::hidden,
         button_shown::hidden, button_shown::hidden, 0},
    };
    for (const Case& c : cases) {
        const match_controls::controls* row = match_controls::controls_for(c.state);
        // ASSERT_NE ends the test at a null row, where EXPECT_NE would go on and dereference it
        // below.
        ASSERT_NE(row, nullptr) << c.state;
        EXPECT_EQ(row->userDice, c.user) << c.state;
        EXPECT_EQ(row->rivalDice, c.rival) << c.state;
        EXPECT_EQ(row->roll, c.roll) << c.state;
        EXPECT_EQ(row->doubling, c.doubling) << c.state;
        EXPECT_EQ(row->moveButtons, c.moveButtons) << c.state;
        EXPECT_EQ(row->placeDice, c.userFirstX != 0) << c.state;
        if (row->placeDice) {
            EXPECT_FLOAT_EQ(row->userFirstX, c.userFirstX) << c.state;
        }
    }
    // controls_for answers null for these, so a caller has to check the pointer before reading a
    // row.
    for (GAME_STATE unchanged : {USER_DECLINED, ROUND_OVER, MATCH_OVER, RIVAL_DECLINED}) {
        EXPECT_EQ(match_controls::controls_for(unchanged), nullptr) << unchanged;
    }
}

}  // namespace
