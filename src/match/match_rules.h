#pragma once

#include <vector>

#include "table/board_state.h"

// The scoring and cube rules of a match, apart from any node.
namespace match_rules {

// How a round came to its end.
enum class round_end {
    // A side bore off its last checker.
    borne_off,
    // The user declined the computer's double.
    user_declined,
    // The computer declined the user's double.
    rival_declined,
};

struct round_points {
    int user = 0;
    int rival = 0;
    // The BOARD_STATE the round is recorded with.
    int state = BOARD_IN_PLAY;
};

// The points of a round ended as `how`, with the cube at 2^cubeExponent. A
// declined double is a single win at the cube before the offer, whatever the
// position; a borne-off round scores single, gammon or backgammon times the
// cube.
round_points score_round(round_end how, BOARD_STATE board, int cubeExponent);

// The cube may be used in a round that starts at this score: doubling is on
// and, under the Crawford option, neither side is one point or less from
// the finish.
bool cube_usable(bool doublingActive, bool crawfordActive, int userScore, int rivalScore,
                 int finishPoint);

// The user may offer a double at the start of his turn: the cube is in use
// this round, he did not make the last double, doubling is on and the cube
// is below 64.
bool user_may_double(bool doublingAllowed, int lastDoubledPlayer, bool doublingActive,
                     int cubeExponent);

// The computer may consider a double on its turn: the cube is in use and
// below 64 and it did not make the last double.
bool rival_may_double(bool doublingAllowed, int lastDoubledPlayer, int cubeExponent);

// A side has reached the finish point.
bool match_decided(int userScore, int rivalScore, int finishPoint);

// The dice a roll gives to play: four of a double, else both values, in
// ascending order or in the order they landed.
std::vector<int> playable_dice(int first, int second, bool ascending);

// The pips the dice add up to.
int pips_of(const std::vector<int>& dice);

// The text key that says why a round ended: who refused the double, or who
// won and how (single, gammon, backgammon). `state` is the BOARD_STATE the
// round was recorded with; `declined` whether a refused double ended it.
const char* round_end_text_key(int state, bool declined);

// Highest doubling exponent: the cube shows 64.
inline constexpr int kMaxCubeExponent = 6;
// lastDoubledPlayer values.
inline constexpr int kUserDoubled = 0;
inline constexpr int kRivalDoubled = 1;
inline constexpr int kNobodyDoubled = 2;

}  // namespace match_rules
