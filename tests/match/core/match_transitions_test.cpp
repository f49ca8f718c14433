#include "match/match_transitions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "table/owner_id.h"

namespace {

using match_rules::round_end;

// A match in its second round at 2 : 1, with a few rolls counted.
MatchState midMatch() {
    MatchState match = MatchState::new_match({3, 1, "avatars/2.png", "Rival"});
    match.overallScore1 = 2;
    match.overallScore2 = 1;
    match.playerDiceAndDoubles1 = 40;
    match.playerDiceAndDoubles2 = 1;
    match.agentDiceAndDoubles1 = 35;
    match.agentDiceAndDoubles2 = 2;
    return match;
}

TEST(MatchTransitions, ARollCountsInItsSidesPipsAndDoubles) {
    struct Case {
        int side;
        std::vector<int> playable;
        int userPips, userDoubles, rivalPips, rivalDoubles;
    };
    const Case cases[] = {
        {OWNER_USER, {3, 5}, 48, 1, 35, 2},
        {OWNER_USER, {4, 4, 4, 4}, 56, 2, 35, 2},
        {OWNER_RIVAL, {6, 1}, 40, 1, 42, 2},
        {OWNER_RIVAL, {2, 2, 2, 2}, 40, 1, 43, 3},
        // The opening roll: two different dice, no double.
        {OWNER_USER, {1, 6}, 47, 1, 35, 2},
        {7, {3, 5}, 40, 1, 35, 2},
    };
    for (const Case& c : cases) {
        MatchState match = midMatch();
        match_transitions::count_roll(match, c.side, c.playable);
        EXPECT_EQ(match.playerDiceAndDoubles1, c.userPips) << c.side;
        EXPECT_EQ(match.playerDiceAndDoubles2, c.userDoubles) << c.side;
        EXPECT_EQ(match.agentDiceAndDoubles1, c.rivalPips) << c.side;
        EXPECT_EQ(match.agentDiceAndDoubles2, c.rivalDoubles) << c.side;
    }
}

// A reroll takes back the roll it replaces, twice a round at most.
TEST(MatchTransitions, ARerollTakesBackTheRollItReplaces) {
    MatchState match = midMatch();
    match_transitions::count_roll(match, OWNER_USER, {5, 5, 5, 5});
    ASSERT_TRUE(match_transitions::reroll_allowed(match));
    match_transitions::reroll(match, {5, 5, 5, 5});
    EXPECT_EQ(match.playerDiceAndDoubles1, 40);
    EXPECT_EQ(match.playerDiceAndDoubles2, 1);
    EXPECT_EQ(match.numberOfRerolls, 1);
    match_transitions::count_roll(match, OWNER_USER, {2, 6});
    match_transitions::reroll(match, {2, 6});
    EXPECT_EQ(match.playerDiceAndDoubles1, 40);
    EXPECT_FALSE(match_transitions::reroll_allowed(match)) << "two rerolls a round";
    match_transitions::start_round(match);
    EXPECT_TRUE(match_transitions::reroll_allowed(match));
}

TEST(MatchTransitions, ATakenDoubleRaisesTheCubeForTheOfferer) {
    MatchState match = midMatch();
    match_transitions::take_double(match, match_rules::USER_DOUBLED);
    EXPECT_EQ(match.doublingDiceFace, 1);
    EXPECT_EQ(match.lastDoubledPlayer, match_rules::USER_DOUBLED);
    match_transitions::take_double(match, match_rules::RIVAL_DOUBLED);
    EXPECT_EQ(match.doublingDiceFace, 2);
    EXPECT_EQ(match.lastDoubledPlayer, match_rules::RIVAL_DOUBLED);
}

// A turn's roll is the last roll, its dice to play and counted: the
// player's in ascending order and on to his move, the computer's as they
// landed and in its turn still.
TEST(MatchTransitions, ATurnsRollIsPlayedAndCounted) {
    struct Case {
        int side, first, second;
        GAME_STATE before, next;
        std::vector<int> playable;
        int userPips, rivalPips;
    };
    const std::vector<Case> cases = {
        {OWNER_USER, 5, 2, USER_ROLLING, USER_MOVING, {2, 5}, 47, 35},
        {OWNER_USER, 3, 3, USER_ROLLING, USER_MOVING, {3, 3, 3, 3}, 52, 35},
        {OWNER_RIVAL, 6, 1, RIVAL_TURN, RIVAL_TURN, {6, 1}, 40, 42},
        {OWNER_RIVAL, 1, 6, RIVAL_TURN, RIVAL_TURN, {1, 6}, 40, 42},
    };
    for (const Case& c : cases) {
        MatchState turn = midMatch();
        turn.activeState = c.before;
        const MatchState next = match_transitions::turn_rolled(turn, c.side, c.first, c.second);
        const std::string what = std::to_string(c.side) + ": " + std::to_string(c.first) + "-" +
                                 std::to_string(c.second);
        EXPECT_EQ(next.activeState, c.next) << what;
        EXPECT_EQ(next.dice, (std::array<int, 2>{c.first, c.second})) << what;
        EXPECT_EQ(next.playableDice, c.playable) << what;
        EXPECT_EQ(next.playerDiceAndDoubles1, c.userPips) << what;
        EXPECT_EQ(next.agentDiceAndDoubles1, c.rivalPips) << what;
    }
}

// An answered double: taken, the cube goes up and the offerer plays on;
// passed, only the state moves, to the pass that ends the round.
TEST(MatchTransitions, AnAnsweredDoubleGoesOnOrEndsTheRound) {
    struct Case {
        int offerer;
        bool taken;
        GAME_STATE next;
        int cube, lastDoubled;
    };
    const std::vector<Case> cases = {
        {match_rules::RIVAL_DOUBLED, true, RIVAL_TURN, 3, match_rules::RIVAL_DOUBLED},
        {match_rules::RIVAL_DOUBLED, false, USER_DECLINED, 2, match_rules::USER_DOUBLED},
        {match_rules::USER_DOUBLED, true, USER_TURN, 3, match_rules::USER_DOUBLED},
        {match_rules::USER_DOUBLED, false, RIVAL_DECLINED, 2, match_rules::USER_DOUBLED},
    };
    for (const Case& c : cases) {
        MatchState offered = midMatch();
        offered.activeState = c.offerer == match_rules::RIVAL_DOUBLED ? RIVAL_TURN : USER_TURN;
        offered.doublingDiceFace = 2;
        offered.lastDoubledPlayer = match_rules::USER_DOUBLED;
        const MatchState next = match_transitions::double_answered(offered, c.offerer, c.taken);
        EXPECT_EQ(next.activeState, c.next) << c.offerer << c.taken;
        EXPECT_EQ(next.doublingDiceFace, c.cube) << c.offerer << c.taken;
        EXPECT_EQ(next.lastDoubledPlayer, c.lastDoubled) << c.offerer << c.taken;
        EXPECT_EQ(next.overallScore1, offered.overallScore1)
            << "the score waits for the round's end";
    }
}

TEST(MatchTransitions, ANewRoundForgetsTheLastOnesCubeAndCountsOnly) {
    MatchState match = midMatch();
    match.doublingDiceFace = 3;
    match.lastDoubledPlayer = match_rules::RIVAL_DOUBLED;
    match.numberOfRerolls = 2;
    match.turnScore1 = 4;
    match.activeState = ROUND_OVER;
    match.dice = {6, 4};
    match.playableDice = {4};
    match_transitions::start_round(match);
    EXPECT_EQ(match.activeState, ROUND_START);
    EXPECT_EQ(match.dice, (std::array<int, 2>{1, 1}));
    EXPECT_TRUE(match.playableDice.empty());
    EXPECT_EQ(match.doublingDiceFace, 0);
    EXPECT_EQ(match.lastDoubledPlayer, match_rules::NOBODY_DOUBLED);
    EXPECT_EQ(match.numberOfRerolls, 0);
    EXPECT_EQ(match.playerDiceAndDoubles1 + match.playerDiceAndDoubles2 +
                  match.agentDiceAndDoubles1 + match.agentDiceAndDoubles2,
              0);
    EXPECT_EQ(match.overallScore1, 2) << "the score stays";
    EXPECT_EQ(match.turnScore1, 4) << "the last finished round stays";
}

// The opening roll: a tie rolls again with nothing else changed; otherwise
// the higher die opens with both dice as its roll, the player's die first.
TEST(MatchTransitions, TheOpeningRollGivesTheFirstTurnToTheHigherDie) {
    struct Case {
        int userDie, rivalDie;
        GAME_STATE next;
        std::vector<int> playable;
    };
    const std::vector<Case> cases = {
        {6, 1, USER_OPENING_MOVE, {1, 6}},
        {2, 5, RIVAL_OPENING_MOVE, {2, 5}},
        {4, 3, USER_OPENING_MOVE, {3, 4}},
        {3, 3, ROUND_START, {}},
    };
    for (const Case& c : cases) {
        MatchState rolled = midMatch();
        rolled.activeState = OPENING_ROLL;
        rolled.dice = {c.userDie, c.rivalDie};
        const MatchState next = match_transitions::opening_rolled(rolled, c.userDie, c.rivalDie);
        EXPECT_EQ(next.activeState, c.next) << c.userDie << "-" << c.rivalDie;
        EXPECT_EQ(next.playableDice, c.playable) << c.userDie << "-" << c.rivalDie;
        EXPECT_EQ(next.dice, rolled.dice) << c.userDie << "-" << c.rivalDie;
        EXPECT_EQ(next.overallScore1, rolled.overallScore1);
        EXPECT_EQ(next.playerDiceAndDoubles1, rolled.playerDiceAndDoubles1)
            << "the opening roll counts when its side's turn begins";
    }
}

// A round starts with the cube in play unless doubling is off, or Crawford
// is on and a side stands a point or less from the finish.
TEST(MatchTransitions, ANewRoundPutsTheCubeInPlayByTheSettingsAndTheScore) {
    struct Case {
        bool doubling, crawford;
        int userScore, rivalScore, finish;
        bool inPlay;
    };
    const std::vector<Case> cases = {
        {true, false, 4, 4, 5, true}, {false, false, 0, 0, 5, false}, {false, true, 0, 0, 5, false},
        {true, true, 3, 3, 5, true},  {true, true, 4, 0, 5, false},   {true, true, 0, 4, 5, false},
        {true, true, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        MatchState match = midMatch();
        match.settings.doubling_active = c.doubling;
        match.settings.crawford_active = c.crawford;
        match.settings.finish_point = c.finish;
        match.overallScore1 = c.userScore;
        match.overallScore2 = c.rivalScore;
        match.doublingAllowed = !c.inPlay;
        match_transitions::start_round(match);
        EXPECT_EQ(match.doublingAllowed, c.inPlay)
            << c.doubling << c.crawford << " at " << c.userScore << ":" << c.rivalScore << " of "
            << c.finish;
        EXPECT_EQ(match_transitions::cube_in_play(match), c.inPlay);
    }
}

// A finished round adds its points and becomes the last finished round; its
// record carries the cube it ended with and the room's factor.
TEST(MatchTransitions, AFinishedRoundScoresAndIsRecorded) {
    struct Case {
        round_end how;
        BOARD_STATE board;
        int cube;
        int user, rival, state;
    };
    const Case cases[] = {
        {round_end::borne_off, USER_WON_GAMMON, 1, 6, 1, USER_WON_GAMMON},
        {round_end::borne_off, RIVAL_WON_BACKGAMMON, 2, 2, 13, RIVAL_WON_BACKGAMMON},
        {round_end::user_declined, USER_WON_GAMMON, 3, 2, 9, RIVAL_WON_SINGLE},
        {round_end::rival_declined, BOARD_IN_PLAY, 0, 3, 1, USER_WON_SINGLE},
    };
    for (const Case& c : cases) {
        MatchState match = midMatch();
        match.doublingDiceFace = c.cube;
        const model::round_result round =
            match_transitions::finish_round(match, c.how, c.board, 1.5f);
        EXPECT_EQ(match.overallScore1, c.user) << c.state;
        EXPECT_EQ(match.overallScore2, c.rival) << c.state;
        EXPECT_EQ(match.turnScore1, c.user - 2) << c.state;
        EXPECT_EQ(match.turnScore2, c.rival - 1) << c.state;
        EXPECT_EQ(match.diceTotals1, 40);
        EXPECT_EQ(match.diceTotals2, 35);
        EXPECT_EQ(match.doubles1, 1);
        EXPECT_EQ(match.doubles2, 2);
        EXPECT_EQ(round.state, c.state);
        EXPECT_EQ(round.doubling_factor, c.cube);
        EXPECT_EQ(round.room_factor, 1.5f);
        EXPECT_EQ(match.activeState, ROUND_OVER) << "the round table follows";
    }
}

}  // namespace
