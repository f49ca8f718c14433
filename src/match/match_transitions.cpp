/*
 * Moves a match from one state to the next as dice land, steps are played and doubles are
 * answered. Most functions take the match by value and return the changed copy; count_roll,
 * reroll, take_double, start_round and finish_round change the caller's match in place. A round
 * runs from start_round through roll_pressed and opening_rolled, then alternates turns until
 * round_decided or a refused double ends it. finish_round then banks the points and counters, and
 * must run before the next start_round, which zeroes those counters and reads the new score.
 */
#include "match/match_transitions.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "table/owner_id.h"

namespace match_transitions {

namespace {

// Two rerolls per round.
constexpr int kMostRerolls = 2;
// A double gives four dice to play.
constexpr std::size_t kDoubleDice = 4;

}  // namespace

// A roll of 3 and 3 arrives as four threes and adds 12 pips and one double. opening_rolled does
// not call this, while turn_rolled does. A side that is neither owner changes nothing.
void count_roll(MatchState& match, int side, const std::vector<int>& playable) {
    const int pips = match_rules::pips_of(playable);
    const int doubles = playable.size() == kDoubleDice ? 1 : 0;
    if (side == OWNER_USER) {
        match.playerDiceAndDoubles1 += pips;
        match.playerDiceAndDoubles2 += doubles;
    } else if (side == OWNER_RIVAL) {
        match.agentDiceAndDoubles1 += pips;
        match.agentDiceAndDoubles2 += doubles;
    }
}

bool roll_allowed(const MatchState& match) {
    return match.activeState == ROUND_START || match.activeState == USER_TURN;
}

MatchState roll_pressed(MatchState match, int first, int second) {
    if (!roll_allowed(match)) return match;
    match.activeState = match.activeState == ROUND_START ? OPENING_ROLL : USER_ROLLING;
    match.dice = {first, second};
    // Dice left from an earlier turn must go, or they would look playable while the new ones
    // tumble.
    match.playableDice.clear();
    return match;
}

MatchState opening_rolled(MatchState match, int userDie, int rivalDie) {
    // A tie returns before the dice are written, so the match keeps whatever dice it came in with.
    if (userDie == rivalDie) {
        match.activeState = ROUND_START;
        return match;
    }
    // The dice to play are sorted for either side here, whereas turn_rolled sorts them only for
    // the player. A tie has already returned, so there are exactly two.
    match.playableDice = {std::min(userDie, rivalDie), std::max(userDie, rivalDie)};
    match.dice = {userDie, rivalDie};
    match.activeState = userDie > rivalDie ? USER_OPENING_MOVE : RIVAL_OPENING_MOVE;
    return match;
}

MatchState turn_rolled(MatchState match, int side, int first, int second) {
    const bool user = side == OWNER_USER;
    match.dice = {first, second};
    match.playableDice = match_rules::playable_dice(first, second, user);
    // Counts the expanded list, not the two faces, so 4 and 4 add 16 pips and not 8.
    count_roll(match, side, match.playableDice);
    match.activeState = user ? USER_MOVING : RIVAL_TURN;
    return match;
}

MatchState round_decided(MatchState match, BOARD_STATE board) {
    if (board != BOARD_IN_PLAY) match.activeState = ROUND_FINISHED;
    return match;
}

MatchState step_played(MatchState match, std::vector<int> diceLeft, BOARD_STATE board) {
    match.playableDice = std::move(diceLeft);
    return round_decided(std::move(match), board);
}

MatchState step_undone(MatchState match, int die, BOARD_STATE board) {
    // The die goes to the end, so the list may lose its ascending order: from 2, 5 with the 2
    // played, undoing gives 5, 2.
    if (die != 0) match.playableDice.push_back(die);
    return round_decided(std::move(match), board);
}

MatchState turn_begun(MatchState match, int side, bool sideCanMove, bool otherCanMove) {
    // The other side's mobility matters only once this side is stuck.
    if (sideCanMove) return match;
    if (otherCanMove) {
        match.activeState = side == OWNER_USER ? RIVAL_TURN : USER_TURN;
    } else {
        match.restart_round();
    }
    return match;
}

MatchState turn_confirmed(MatchState match) {
    if (match.activeState == USER_MOVING || match.activeState == USER_OPENING_MOVE) {
        match.activeState = RIVAL_TURN;
    }
    return match;
}

MatchState rival_played(MatchState match, BOARD_STATE board) {
    // The player's turn is set first and round_decided then overrides it with ROUND_FINISHED if
    // the board shows a win; the other order would lose the end of the round.
    match.activeState = USER_TURN;
    return round_decided(std::move(match), board);
}

// The value returned is an exponent, not a face: a centred cube at 0 gives 1, which stands for 2.
// An offerer that is neither constant gets nothing.
std::optional<int> double_offered(const MatchState& match, int offerer) {
    bool allowed = false;
    if (offerer == match_rules::kUserDoubled) {
        allowed =
            match.activeState == USER_TURN &&
            match_rules::user_may_double(match.doublingAllowed, match.lastDoubledPlayer,
                                         match.settings.doubling_active, match.doublingDiceFace);
    } else if (offerer == match_rules::kRivalDoubled) {
        allowed = match.activeState == RIVAL_TURN &&
                  match_rules::rival_may_double(match.doublingAllowed, match.lastDoubledPlayer,
                                                match.doublingDiceFace);
    }
    if (!allowed) return std::nullopt;
    return match.doublingDiceFace + 1;
}

bool reroll_allowed(const MatchState& match) {
    return match.numberOfRerolls < kMostRerolls;
}

// Takes back exactly what count_roll added, so `playable` has to be the whole unplayed roll: for 6
// and 6 that is 24 pips and one double. The limit is not checked here; reroll_allowed tells it
// beforehand. The old dice stay in the match until roll_pressed clears them.
void reroll(MatchState& match, const std::vector<int>& playable) {
    ++match.numberOfRerolls;
    match.activeState = USER_TURN;
    match.playerDiceAndDoubles1 -= match_rules::pips_of(playable);
    if (playable.size() == kDoubleDice) --match.playerDiceAndDoubles2;
}

// Raises the cube without checking any limit; double_offered holds those conditions.
void take_double(MatchState& match, int offerer) {
    match.lastDoubledPlayer = offerer;
    ++match.doublingDiceFace;
}

MatchState double_answered(MatchState match, int offerer, bool taken) {
    const bool rivalOffered = offerer == match_rules::kRivalDoubled;
    if (!taken) {
        // The cube is not raised on a pass, so finish_round scores the value before the offer: a
        // refused 4 on a cube at 2 costs 2 points.
        match.activeState = rivalOffered ? USER_DECLINED : RIVAL_DECLINED;
        return match;
    }
    take_double(match, offerer);
    match.activeState = rivalOffered ? RIVAL_TURN : USER_TURN;
    return match;
}

bool cube_in_play(const MatchState& match) {
    return match_rules::cube_usable(match.settings.doubling_active, match.settings.crawford_active,
                                    match.overallScore1, match.overallScore2,
                                    match.settings.finish_point);
}

void start_round(MatchState& match) {
    const MatchState fresh;
    match.activeState = ROUND_START;
    match.dice = fresh.dice;
    match.playableDice.clear();
    // Depends on the overall scores, so the last round's points must already have been added.
    match.doublingAllowed = cube_in_play(match);
    match.numberOfRerolls = 0;
    match.playerDiceAndDoubles1 = match.playerDiceAndDoubles2 = 0;
    match.agentDiceAndDoubles1 = match.agentDiceAndDoubles2 = 0;
    match.lastDoubledPlayer = match_rules::kNobodyDoubled;
    match.doublingDiceFace = 0;
}

// The cube and the round's counters must still be those of the ended round. With exponent 1, a
// gammon by the player adds 4 to overallScore1 and leaves 4 and 0 as the turn scores.
model::round_result finish_round(MatchState& match, match_rules::round_end how, BOARD_STATE board,
                                 float roomFactor) {
    const match_rules::round_points points =
        match_rules::score_round(how, board, match.doublingDiceFace);
    match.overallScore1 += points.user;
    match.overallScore2 += points.rival;
    match.doubles1 = match.playerDiceAndDoubles2;
    match.doubles2 = match.agentDiceAndDoubles2;
    match.diceTotals1 = match.playerDiceAndDoubles1;
    match.diceTotals2 = match.agentDiceAndDoubles1;
    match.turnScore1 = points.user;
    match.turnScore2 = points.rival;
    match.activeState = ROUND_OVER;
    // Records points.state and not `board`, because a refused double counts as a single win
    // although the board itself is still in play.
    return model::round_result(points.state, match.doublingDiceFace, roomFactor);
}

}  // namespace match_transitions
