/*
 * Turns the way a round ended, the match score and the cube's state into points, permissions, dice
 * lists and text keys. The functions keep no state and do not call one another; what they need
 * arrives as arguments. The cube travels as an exponent, and only score_round turns it into a face
 * value. The state that score_round returns is the kind of value round_end_text_key later takes to
 * choose its text.
 */
#include "match/match_rules.h"

#include <algorithm>
#include <numeric>

namespace match_rules {

// With exponent 2 the cube counts 4, so a gammon gives 8 points and a backgammon 12. The two
// declined endings return before `board` is looked at, since the position is still in play when a
// double is refused.
round_points score_round(round_end how, BOARD_STATE board, int cubeExponent) {
    const int cube = 1 << cubeExponent;
    switch (how) {
        case round_end::user_declined:
            return {0, cube, RIVAL_WON_SINGLE};
        case round_end::rival_declined:
            return {cube, 0, USER_WON_SINGLE};
        case round_end::borne_off:
            break;
    }
    switch (board) {
        case USER_WON_BACKGAMMON:
            return {3 * cube, 0, board};
        case USER_WON_GAMMON:
            return {2 * cube, 0, board};
        case USER_WON_SINGLE:
            return {cube, 0, board};
        case RIVAL_WON_BACKGAMMON:
            return {0, 3 * cube, board};
        case RIVAL_WON_GAMMON:
            return {0, 2 * cube, board};
        case RIVAL_WON_SINGLE:
            return {0, cube, board};
        case BOARD_IN_PLAY:
            break;
    }
    // A round said to be borne off while the board is still in play gives no points to either
    // side.
    return {0, 0, board};
}

bool cube_usable(bool doublingActive, bool crawfordActive, int userScore, int rivalScore,
                 int finishPoint) {
    if (!doublingActive) return false;
    if (!crawfordActive) return true;
    // With a finish point of 7, a side on 5 passes (6 < 7) and a side on 6 does not (7 < 7), which
    // closes the cube to both.
    return userScore + 1 < finishPoint && rivalScore + 1 < finishPoint;
}

bool user_may_double(bool doublingAllowed, int lastDoubledPlayer, bool doublingActive,
                     int cubeExponent) {
    // The limit is strict: at exponent 5 the cube shows 32 and may still go to 64, at 6 it may
    // not.
    return doublingAllowed && lastDoubledPlayer != kUserDoubled && doublingActive &&
           cubeExponent < kMaxCubeExponent;
}

bool rival_may_double(bool doublingAllowed, int lastDoubledPlayer, int cubeExponent) {
    return doublingAllowed && lastDoubledPlayer != kRivalDoubled && cubeExponent < kMaxCubeExponent;
}

bool match_decided(int userScore, int rivalScore, int finishPoint) {
    return userScore >= finishPoint || rivalScore >= finishPoint;
}

std::vector<int> playable_dice(int first, int second, bool ascending) {
    // Equal dice are caught first, so 3 and 3 become four threes. A roll of 5 and 2 gives 2, 5
    // when ascending, otherwise 5, 2.
    if (first == second) return {first, first, first, first};
    if (ascending) return {std::min(first, second), std::max(first, second)};
    return {first, second};
}

int pips_of(const std::vector<int>& dice) {
    return std::accumulate(dice.begin(), dice.end(), 0);
}

const char* round_end_text_key(int state, bool declined) {
    // The range test needs the three user wins to be neighbours in BOARD_STATE, backgammon lowest
    // and single highest. With `declined` set, a state outside that range reads as the user's
    // refusal.
    const bool userWon = state >= USER_WON_BACKGAMMON && state <= USER_WON_SINGLE;
    if (declined) return userWon ? "END_REFUSED_BY_RIVAL" : "END_REFUSED_BY_USER";
    switch (state) {
        case USER_WON_BACKGAMMON:
            return "END_WON_BACKGAMMON";
        case USER_WON_GAMMON:
            return "END_WON_GAMMON";
        case USER_WON_SINGLE:
            return "END_WON_SINGLE";
        case RIVAL_WON_BACKGAMMON:
            return "END_LOST_BACKGAMMON";
        case RIVAL_WON_GAMMON:
            return "END_LOST_GAMMON";
        case RIVAL_WON_SINGLE:
            return "END_LOST_SINGLE";
        default:
            return "";
    }
}

}  // namespace match_rules
