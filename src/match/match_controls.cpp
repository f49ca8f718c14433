/*
 * Maps each match state to a constant row telling which dice and buttons are visible and where the
 * first dice stand. The rows are static and shared, so a caller gets a pointer it neither frees
 * nor changes, and states that look alike share one row.
 */
#include "match/match_controls.h"

namespace match_controls {

namespace {

using B = button_shown;
using D = dice_shown;

// The first dice stand beside the second ones during turns and further out
// while a round waits for its opening roll.
constexpr controls kUserMoving{true,      0.63f,     0.27f,     D::shown,
                               D::hidden, B::hidden, B::hidden, B::by_rule};
constexpr controls kRivalMoving{true,     0.63f,     0.27f,     D::hidden,
                                D::shown, B::hidden, B::hidden, B::hidden};
constexpr controls kUserTurn{true,      0.63f,    0.27f,      D::hidden,
                             D::hidden, B::shown, B::by_rule, B::hidden};
// The user's dice are left alone here because rollDice makes them visible itself.
constexpr controls kUserRolling{true,      0.63f,     0.27f,     D::unchanged,
                                D::hidden, B::hidden, B::hidden, B::hidden};
constexpr controls kRoundStart{true,      0.68f,    0.22f,     D::hidden,
                               D::hidden, B::shown, B::hidden, B::hidden};
// With placeDice false the two zeros are fillers, not positions.
constexpr controls kOpeningRoll{false,         0,         0,         D::first_only,
                                D::first_only, B::hidden, B::hidden, B::hidden};
constexpr controls kRoundFinished{false,     0,         0,         D::hidden,
                                  D::hidden, B::hidden, B::hidden, B::hidden};

}  // namespace

const controls* controls_for(GAME_STATE state) {
    switch (state) {
        case USER_MOVING:
        case USER_OPENING_MOVE:
            return &kUserMoving;
        case RIVAL_TURN:
        case RIVAL_OPENING_MOVE:
            return &kRivalMoving;
        case USER_TURN:
            return &kUserTurn;
        case USER_ROLLING:
            return &kUserRolling;
        case ROUND_START:
            return &kRoundStart;
        case OPENING_ROLL:
            return &kOpeningRoll;
        case ROUND_FINISHED:
            return &kRoundFinished;
        // The declined, round-over and match-over states end here; a caller must test for null
        // before reading a row.
        default:
            return nullptr;
    }
}

}  // namespace match_controls
