#pragma once

#include <vector>

#include "match/match_rules.h"
#include "match/match_state.h"
#include "model/round_result.h"

// How a match's state moves on, as plain functions over MatchState: the
// scene decides when (a die lands, a button is pressed), these decide what
// changes.
namespace match_transitions {

// The side's roll counts in the round's pips (all of `playable`, four
// values for a double) and doubles.
void count_roll(MatchState& match, int side, const std::vector<int>& playable);

// The match after its opening dice landed, `userDie` the player's and
// `rivalDie` the computer's: on a tie it waits for the opening roll again
// (ROUND_START), nothing else changed; otherwise the higher die's side
// opens (USER_OPENING_MOVE or RIVAL_OPENING_MOVE) with the two dice as its
// roll, the player's first.
MatchState opening_rolled(MatchState match, int userDie, int rivalDie);

// The match after the side's dice of a turn landed as `first`, `second`:
// they are the last roll and its dice to play (the player's in ascending
// order, the computer's as they landed), counted in the round; the player
// goes on to move (USER_MOVING), the computer's turn goes on (RIVAL_TURN).
MatchState turn_rolled(MatchState match, int side, int first, int second);

// Whether a rewarded video can buy a reroll of the player's unplayed roll:
// at most two per round.
bool reroll_allowed(const MatchState& match);

// The player's roll `playable`, not played yet, is replaced: it no longer
// counts, and one reroll of the round is used.
void reroll(MatchState& match, const std::vector<int>& playable);

// A double offered by `offerer` (USER_DOUBLED or RIVAL_DOUBLED) is taken: the
// cube goes up and the offerer holds the last double.
void take_double(MatchState& match, int offerer);

// The match after the answer to a double offered by `offerer`: taken, the
// cube goes up and the offerer's turn goes on (RIVAL_TURN, USER_TURN);
// passed, nothing changes but the state, which is the pass of the side
// doubled (USER_DECLINED, RIVAL_DECLINED) that ends the round.
MatchState double_answered(MatchState match, int offerer, bool taken);

// Whether the cube may be used in a round that starts at the match's score
// under its settings.
bool cube_in_play(const MatchState& match);

// A new round, waiting for its opening roll (ROUND_START): no cube, no
// double, no reroll, no pips or doubles counted, no dice to play and the
// last roll 1 and 1, the cube in play or not at this score; the position,
// the match score, the last finished round and the opponent stay.
void start_round(MatchState& match);

// The round ends as `how` (on `board` when a side bore off): its points go
// to the match score, it becomes the last finished round and the match
// waits on the round table (ROUND_OVER). Returns its record, with the
// room's factor.
model::round_result finish_round(MatchState& match, match_rules::round_end how, BOARD_STATE board,
                                 float roomFactor);

}  // namespace match_transitions
