#pragma once

#include <optional>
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

// Whether the roll button rolls: at a round's start (the opening roll) and
// at the start of the player's turn.
bool roll_allowed(const MatchState& match);

// The match once the roll button is pressed, with the dice it will show
// decided before any die tumbles (a restart tumbles them to the same
// faces): at a round's start the opening roll, `first` the player's die and
// `second` the computer's (OPENING_ROLL); at the player's turn his roll
// (USER_ROLLING). Nothing is left to play until the dice land. Elsewhere
// the match is unchanged.
MatchState roll_pressed(MatchState match, int first, int second);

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

// The round ends (ROUND_FINISHED) once a side has borne off, which `board`
// tells; otherwise the match is unchanged.
MatchState round_decided(MatchState match, BOARD_STATE board);

// The match after a step of the player's, `diceLeft` still to play and the
// board then `board`: he plays on, or the round ends when he bore off his
// last checker.
MatchState step_played(MatchState match, std::vector<int> diceLeft, BOARD_STATE board);

// The match after the player took his last step back, which had used `die`
// (0 when there was no step to take back): the die is his to play again.
MatchState step_undone(MatchState match, int die, BOARD_STATE board);

// How the turn of `side` (OWNER_USER or OWNER_RIVAL) begins, by who can
// move: the side plays (unchanged) when it can; closed out (on its hit
// track in front of a closed board) it passes the turn to the other side
// (RIVAL_TURN, USER_TURN); when neither side can ever move again the round
// cannot go on and starts afresh (restart_round: ROUND_START on the
// starting position, the match score kept).
MatchState turn_begun(MatchState match, int side, bool sideCanMove, bool otherCanMove);

// The player ends his turn (the confirm button): the computer's turn
// begins (RIVAL_TURN). Only while he moves; elsewhere nothing changes.
MatchState turn_confirmed(MatchState match);

// The computer's move has been played back: the round ends when it bore off
// its last checker, else the player's turn begins (USER_TURN).
MatchState rival_played(MatchState match, BOARD_STATE board);

// The cube face a double offered now by `offerer` (USER_DOUBLED or
// RIVAL_DOUBLED) shows, the cube's next value, or nothing when the offerer
// may not double now: each only at the start of its own turn (USER_TURN,
// RIVAL_TURN), the cube in play and below 64, not redoubling its own
// double, and the player only with doubling on for the match. The offer
// changes nothing until it is answered.
std::optional<int> double_offered(const MatchState& match, int offerer);

// Whether a rewarded video can buy a reroll of the player's unplayed roll:
// at most two per round.
bool reroll_allowed(const MatchState& match);

// The player's roll `playable`, not played yet, is replaced: it no longer
// counts, one reroll of the round is used, and he rolls again from his turn
// (USER_TURN).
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
