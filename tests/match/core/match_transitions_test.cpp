/*
 * Takes the match state machine through a round one transition at a time: a MatchState is put into
 * a situation, one function is applied, and the state, dice, cube and scores that come out are
 * compared with a row. A round runs from start_round through the opening roll, the turns with
 * their rolls, steps and doubles, to finish_round, which books the points. Some functions, such as
 * count_roll and finish_round, change the match they are given, while others, such as turn_rolled,
 * return the next state. Every test builds its own match with midMatch, so none depends on
 * another.
 */
#include "match/match_transitions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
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
    // The four counters differ from each other, so a roll booked to the wrong side or the wrong
    // counter shows up. Later expectations are worked from them: 40 pips and 1 double for the
    // player, 35 and 2 for the computer.
    match.playerDiceAndDoubles1 = 40;
    match.playerDiceAndDoubles2 = 1;
    match.agentDiceAndDoubles1 = 35;
    match.agentDiceAndDoubles2 = 2;
    return match;
}

TEST(MatchTransitions, ARollCountsInItsSidesPipsAndDoubles) {
    // The expected counters are midMatch's plus the roll: four 4s add 16 pips, 40 + 16 = 56, but
    // only one double, 1 + 1 = 2. Side 7 matches neither owner and must leave all four counters
    // alone.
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

// A reroll or a hint needs the whole roll still to play.
TEST(MatchTransitions, NoDieIsPlayedWhileTheWholeRollIsLeft) {
    // A double gives four dice to play, so the full count depends on the dice: 4-4 is whole with
    // four left but not with two, which would be whole for 3-5.
    struct Case {
        std::array<int, 2> dice;
        std::vector<int> playable;
        bool whole;
    };
    const std::vector<Case> cases = {
        {{3, 5}, {3, 5}, true},     {{3, 5}, {5}, false},    {{4, 4}, {4, 4, 4, 4}, true},
        {{4, 4}, {4, 4, 4}, false}, {{4, 4}, {4, 4}, false}, {{1, 1}, {}, false},
    };
    for (const Case& c : cases) {
        MatchState match = midMatch();
        match.dice = c.dice;
        match.playableDice = c.playable;
        EXPECT_EQ(match.no_die_played(), c.whole)
            << c.dice[0] << "-" << c.dice[1] << " with " << c.playable.size() << " left";
    }
}

// A reroll takes back the roll it replaces, twice a round at most.
TEST(MatchTransitions, ARerollTakesBackTheRollItReplaces) {
    MatchState match = midMatch();
    // Four 5s take the player from 40 to 60 pips and from 1 to 2 doubles. The reroll is handed the
    // same dice so that it lands on 40 and 1 again; dice other than those counted would leave the
    // totals off.
    match_transitions::count_roll(match, OWNER_USER, {5, 5, 5, 5});
    ASSERT_TRUE(match_transitions::reroll_allowed(match));
    match.activeState = USER_MOVING;
    match_transitions::reroll(match, {5, 5, 5, 5});
    EXPECT_EQ(match.activeState, USER_TURN) << "the player rolls again";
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
    match_transitions::take_double(match, match_rules::kUserDoubled);
    // The face is an exponent that goes up by one for each double taken, 0 to 1 to 2, which means
    // a cube of 1, 2 and then 4. The side stored with it is the offerer, who may not make the next
    // offer.
    EXPECT_EQ(match.doublingDiceFace, 1);
    EXPECT_EQ(match.lastDoubledPlayer, match_rules::kUserDoubled);
    match_transitions::take_double(match, match_rules::kRivalDoubled);
    EXPECT_EQ(match.doublingDiceFace, 2);
    EXPECT_EQ(match.lastDoubledPlayer, match_rules::kRivalDoubled);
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
        // turn_rolled counts the roll itself, so calling count_roll for the same dice as well
        // would add the pips twice.
        const MatchState next = match_transitions::turn_rolled(turn, c.side, c.first, c.second);
        const std::string what = std::to_string(c.side) + ": " + std::to_string(c.first) + "-" +
                                 std::to_string(c.second);
        EXPECT_EQ(next.activeState, c.next) << what;
        // The pair keeps the order of landing even where playableDice is sorted: the player's 5-2
        // stays {5, 2} here with {2, 5} to play. A 3-3 stays two dice here but becomes four to
        // play, worth 12 pips: 40 + 12 = 52.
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
        {match_rules::kRivalDoubled, true, RIVAL_TURN, 3, match_rules::kRivalDoubled},
        {match_rules::kRivalDoubled, false, USER_DECLINED, 2, match_rules::kUserDoubled},
        {match_rules::kUserDoubled, true, USER_TURN, 3, match_rules::kUserDoubled},
        {match_rules::kUserDoubled, false, RIVAL_DECLINED, 2, match_rules::kUserDoubled},
    };
    for (const Case& c : cases) {
        MatchState offered = midMatch();
        offered.activeState = c.offerer == match_rules::kRivalDoubled ? RIVAL_TURN : USER_TURN;
        offered.doublingDiceFace = 2;
        // The player is the last doubler in all rows, also where the computer offers, so the
        // second row shows that a passed offer touches neither the cube nor its last doubler: 2
        // stays 2, where a taken one makes 3.
        offered.lastDoubledPlayer = match_rules::kUserDoubled;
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
    // What start_round has to clear is first given a value other than the cleared one, and the
    // scores it has to keep are not zero, so both a forgotten reset and one too many fail.
    match.doublingDiceFace = 3;
    match.lastDoubledPlayer = match_rules::kRivalDoubled;
    match.numberOfRerolls = 2;
    match.turnScore1 = 4;
    match.activeState = ROUND_OVER;
    match.dice = {6, 4};
    match.playableDice = {4};
    match_transitions::start_round(match);
    EXPECT_EQ(match.activeState, ROUND_START);
    // The pair has a fixed size and can't be empty, so a new round holds 1-1 with nothing to play.
    // no_die_played answers false for that, as a double is whole only with four dice left.
    EXPECT_EQ(match.dice, (std::array<int, 2>{1, 1}));
    EXPECT_TRUE(match.playableDice.empty());
    EXPECT_EQ(match.doublingDiceFace, 0);
    EXPECT_EQ(match.lastDoubledPlayer, match_rules::kNobodyDoubled);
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
    // For the player the dice to play come out ascending, so 6-1 is {1, 6}, while the pair itself
    // stays {6, 1}. A tie goes back to ROUND_START, where pressing the roll button leads to the
    // next opening roll.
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
    // With Crawford on, the limit is the finish minus one for either side. At a finish of 5, 3 : 3
    // leaves the cube in play and 4 : 0 takes it out; at a finish of 1 the limit is 0, so even the
    // first round goes without it.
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
        // Starts as the opposite of the expected value, so the check passes only if start_round
        // really writes the flag.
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
    // The totals start from midMatch's 2 : 1. A gammon at cube 1 is 2 * 2 = 4, so 2 becomes 6; the
    // computer's backgammon at cube 2 is 3 * 4 = 12, so 1 becomes 13; a double the player declines
    // at cube 3 is worth 8, so 1 becomes 9 despite the gammon on the board.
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
        // The match is changed in place and the round's record comes back as the result. This has
        // to run before start_round, which clears the cube and the counters that are used here.
        const model::round_result round =
            match_transitions::finish_round(match, c.how, c.board, 1.5f);
        EXPECT_EQ(match.overallScore1, c.user) << c.state;
        EXPECT_EQ(match.overallScore2, c.rival) << c.state;
        // Taking off the score from before the round leaves the round's own points: 6 - 2 = 4 in
        // the first row, and 0 for a side that lost.
        EXPECT_EQ(match.turnScore1, c.user - 2) << c.state;
        EXPECT_EQ(match.turnScore2, c.rival - 1) << c.state;
        EXPECT_EQ(match.diceTotals1, 40);
        EXPECT_EQ(match.diceTotals2, 35);
        EXPECT_EQ(match.doubles1, 1);
        EXPECT_EQ(match.doubles2, 2);
        EXPECT_EQ(round.state, c.state);
        // The record holds the cube's exponent, not its multiplier: a round that ended at 3 is
        // stored as 3, though its points were multiplied by 8.
        EXPECT_EQ(round.doubling_factor, c.cube);
        EXPECT_EQ(round.room_factor, 1.5f);
        EXPECT_EQ(match.activeState, ROUND_OVER) << "the round table follows";
    }
}

// The roll button decides the dice before they tumble: the opening roll at
// a round's start, the player's roll at his turn, nothing anywhere else.
TEST(MatchTransitions, TheRollButtonDecidesTheDiceOfItsRoll) {
    struct Case {
        GAME_STATE before, next;
        std::array<int, 2> dice;
        std::vector<int> playable;
    };
    const std::vector<Case> cases = {
        {ROUND_START, OPENING_ROLL, {3, 5}, {}}, {USER_TURN, USER_ROLLING, {3, 5}, {}},
        {USER_MOVING, USER_MOVING, {6, 2}, {2}}, {RIVAL_TURN, RIVAL_TURN, {6, 2}, {2}},
        {ROUND_OVER, ROUND_OVER, {6, 2}, {2}},
    };
    for (const Case& c : cases) {
        MatchState before = midMatch();
        before.activeState = c.before;
        // A leftover roll of 6-2 with the 2 still to play. Where rolling is allowed both must go,
        // to {3, 5} and an empty list; elsewhere both must survive and the 3 and 5 passed in are
        // ignored.
        before.dice = {6, 2};
        before.playableDice = {2};
        const MatchState next = match_transitions::roll_pressed(before, 3, 5);
        EXPECT_EQ(match_transitions::roll_allowed(before), c.next != c.before) << c.before;
        EXPECT_EQ(next.activeState, c.next) << c.before;
        EXPECT_EQ(next.dice, c.dice) << c.before;
        // The list stays empty while the dice tumble, and turn_rolled fills it once a turn's dice
        // have landed.
        EXPECT_EQ(next.playableDice, c.playable) << c.before;
        EXPECT_EQ(next.playerDiceAndDoubles1, before.playerDiceAndDoubles1)
            << "a roll counts once its dice have landed";
    }
}

// The player's steps and undos change the dice left to play; the round ends
// as soon as the board shows a side borne off.
TEST(MatchTransitions, AStepOrAnUndoChangesTheDiceLeftAndMayEndTheRound) {
    using Transition = std::function<MatchState(MatchState)>;
    struct Case {
        const char* what;
        GAME_STATE before;
        Transition transition;
        GAME_STATE next;
        std::vector<int> playable;
    };
    // Using up the last die doesn't end the turn: the opening move's last step leaves an empty
    // list in the same state, and turn_confirmed has to follow. A won board ends the round at
    // once, even with a 3 still to play.
    const std::vector<Case> cases = {
        {"a step",
         USER_MOVING,
         [](MatchState m) { return match_transitions::step_played(m, {5}, BOARD_IN_PLAY); },
         USER_MOVING,
         {5}},
        {"the opening move's last step",
         USER_OPENING_MOVE,
         [](MatchState m) { return match_transitions::step_played(m, {}, BOARD_IN_PLAY); },
         USER_OPENING_MOVE,
         {}},
        {"the last checker borne off",
         USER_MOVING,
         [](MatchState m) { return match_transitions::step_played(m, {3}, USER_WON_GAMMON); },
         ROUND_FINISHED,
         {3}},
        {"an undo",
         USER_MOVING,
         [](MatchState m) { return match_transitions::step_undone(m, 4, BOARD_IN_PLAY); },
         USER_MOVING,
         {2, 4}},
        {"an undo with nothing to take back",
         USER_MOVING,
         [](MatchState m) { return match_transitions::step_undone(m, 0, BOARD_IN_PLAY); },
         USER_MOVING,
         {2}},
        {"moves shown on a decided board",
         USER_MOVING,
         [](MatchState m) { return match_transitions::round_decided(m, RIVAL_WON_SINGLE); },
         ROUND_FINISHED,
         {2}},
        {"moves shown on a board in play",
         USER_OPENING_MOVE,
         [](MatchState m) { return match_transitions::round_decided(m, BOARD_IN_PLAY); },
         USER_OPENING_MOVE,
         {2}},
    };
    for (const Case& c : cases) {
        MatchState before = midMatch();
        before.activeState = c.before;
        before.dice = {2, 4};
        before.playableDice = {2};
        const MatchState next = c.transition(before);
        EXPECT_EQ(next.activeState, c.next) << c.what;
        // step_undone puts the given die back, so {2} and a 4 make {2, 4}. A 0 stands for no step
        // to undo and must not land in the list, where it would pass for a die left to play.
        EXPECT_EQ(next.playableDice, c.playable) << c.what;
        EXPECT_EQ(next.dice, before.dice) << c.what;
    }
}

// A turn ends by the player's confirm, which only a move in progress has,
// and by the computer's move played back, after which the player's turn
// begins unless the computer bore off its last checker.
TEST(MatchTransitions, ATurnEndsByTheConfirmOrTheComputersMove) {
    struct Case {
        const char* what;
        GAME_STATE before;
        // Picks the function: turn_confirmed for true, rival_played for false. Only the second
        // takes the board, so that column has no effect on the confirmed rows.
        bool confirmed;
        BOARD_STATE board;
        GAME_STATE next;
    };
    const std::vector<Case> cases = {
        {"confirmed move", USER_MOVING, true, BOARD_IN_PLAY, RIVAL_TURN},
        {"confirmed opening move", USER_OPENING_MOVE, true, BOARD_IN_PLAY, RIVAL_TURN},
        {"confirm before rolling", USER_TURN, true, BOARD_IN_PLAY, USER_TURN},
        {"confirm on the round table", ROUND_OVER, true, BOARD_IN_PLAY, ROUND_OVER},
        {"computer's move", RIVAL_TURN, false, BOARD_IN_PLAY, USER_TURN},
        {"computer's opening move", RIVAL_OPENING_MOVE, false, BOARD_IN_PLAY, USER_TURN},
        {"computer's last checker off", RIVAL_TURN, false, RIVAL_WON_BACKGAMMON, ROUND_FINISHED},
    };
    for (const Case& c : cases) {
        MatchState before = midMatch();
        before.activeState = c.before;
        before.playableDice = {6};
        const MatchState next = c.confirmed ? match_transitions::turn_confirmed(before)
                                            : match_transitions::rival_played(before, c.board);
        EXPECT_EQ(next.activeState, c.next) << c.what;
        // Ending a turn doesn't clear the dice left over; the next roll replaces them.
        EXPECT_EQ(next.playableDice, before.playableDice) << c.what;
    }
}

// Who may offer a double and when: each side at the start of its own turn,
// the cube in play and below 64, never redoubling its own double; the
// offer shows the cube's next face.
TEST(MatchTransitions, ADoubleIsOfferedOnlyByTheRulesOfTheCube) {
    using match_rules::kNobodyDoubled;
    using match_rules::kRivalDoubled;
    using match_rules::kUserDoubled;
    struct Case {
        const char* what;
        int offerer;
        GAME_STATE state;
        // Either switch alone stops the offer: the first is the round's flag, which start_round
        // sets, the second the match setting.
        bool cubeInPlay, doublingOn;
        int lastDoubled, cube;
        // The face the cube would show once the double is taken, one above the present one, so a
        // redouble at 2 offers 3. Empty, written {} in the rows, means that no offer may be made.
        std::optional<int> face;
    };
    // The computer's opening move is refused although it is the computer's turn, because that move
    // is played with the dice of the opening roll and so has no moment before a roll.
    const std::vector<Case> cases = {
        {"the player's first double", kUserDoubled, USER_TURN, true, true, kNobodyDoubled, 0, 1},
        {"the player redoubles", kUserDoubled, USER_TURN, true, true, kRivalDoubled, 2, 3},
        {"the player's own double", kUserDoubled, USER_TURN, true, true, kUserDoubled, 1, {}},
        {"the cube at 64", kUserDoubled, USER_TURN, true, true, kRivalDoubled, 6, {}},
        {"the Crawford round", kUserDoubled, USER_TURN, false, true, kNobodyDoubled, 0, {}},
        {"doubling off", kUserDoubled, USER_TURN, true, false, kNobodyDoubled, 0, {}},
        {"the player has rolled", kUserDoubled, USER_MOVING, true, true, kNobodyDoubled, 0, {}},
        {"the computer's first double", kRivalDoubled, RIVAL_TURN, true, true, kNobodyDoubled, 0,
         1},
        {"the computer redoubles", kRivalDoubled, RIVAL_TURN, true, true, kUserDoubled, 4, 5},
        {"the computer's own double", kRivalDoubled, RIVAL_TURN, true, true, kRivalDoubled, 1, {}},
        {"the computer's opening move",
         kRivalDoubled,
         RIVAL_OPENING_MOVE,
         true,
         true,
         kNobodyDoubled,
         0,
         {}},
        {"the computer at 64", kRivalDoubled, RIVAL_TURN, true, true, kUserDoubled, 6, {}},
        {"nobody offers", kNobodyDoubled, USER_TURN, true, true, kRivalDoubled, 0, {}},
    };
    for (const Case& c : cases) {
        MatchState match = midMatch();
        match.activeState = c.state;
        match.doublingAllowed = c.cubeInPlay;
        match.settings.doubling_active = c.doublingOn;
        match.lastDoubledPlayer = c.lastDoubled;
        match.doublingDiceFace = c.cube;
        EXPECT_EQ(match_transitions::double_offered(match, c.offerer), c.face) << c.what;
    }
}

// A turn begins by who can move: the side plays, passes when it is closed
// out, or, when neither side can ever move again, the round starts afresh
// on the starting position with the match score kept.
TEST(MatchTransitions, ATurnBeginsByWhoCanMove) {
    struct Case {
        int side;
        GAME_STATE before;
        // The side whose turn begins comes first. The other flag matters only when that side is
        // stuck: true then passes the turn, and false starts the round over.
        bool sideCanMove, otherCanMove;
        GAME_STATE next;
    };
    const std::vector<Case> cases = {
        {OWNER_USER, USER_TURN, true, true, USER_TURN},
        {OWNER_USER, USER_TURN, true, false, USER_TURN},
        {OWNER_USER, USER_TURN, false, true, RIVAL_TURN},
        {OWNER_RIVAL, RIVAL_TURN, true, false, RIVAL_TURN},
        {OWNER_RIVAL, RIVAL_TURN, false, true, USER_TURN},
        {OWNER_USER, USER_TURN, false, false, ROUND_START},
        {OWNER_RIVAL, RIVAL_TURN, false, false, ROUND_START},
    };
    for (const Case& c : cases) {
        MatchState before = midMatch();
        before.activeState = c.before;
        // Moves the position off the starting one; otherwise the comparison below could not show
        // whether turn_begun had put it back.
        before.position.places[24] = {OWNER_USER};
        before.doublingDiceFace = 2;
        const MatchState next =
            match_transitions::turn_begun(before, c.side, c.sideCanMove, c.otherCanMove);
        const std::string what = std::to_string(c.side) + (c.sideCanMove ? " moves" : " stuck") +
                                 (c.otherCanMove ? ", other moves" : ", other stuck");
        EXPECT_EQ(next.activeState, c.next) << what;
        // A restart clears the cube from 2 to 0 and the pips from 40 to 0 as a new round does, but
        // it scores nothing, so the player's 2 points stay. Without a restart all of these keep
        // their values.
        const bool restarted = c.next == ROUND_START;
        EXPECT_EQ(next.position == board_layout::starting_position(), restarted) << what;
        EXPECT_EQ(next.doublingDiceFace, restarted ? 0 : 2) << what;
        EXPECT_EQ(next.playerDiceAndDoubles1, restarted ? 0 : 40) << what;
        EXPECT_EQ(next.overallScore1, 2) << what;
    }
}

}  // namespace
