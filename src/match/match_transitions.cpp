#include "match/match_transitions.h"

#include <algorithm>
#include <cstddef>

#include "table/owner_id.h"

namespace match_transitions {

namespace {

// Two rerolls per round.
constexpr int kMostRerolls = 2;
// A double gives four dice to play.
constexpr std::size_t kDoubleDice = 4;

}  // namespace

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

MatchState opening_rolled(MatchState match, int userDie, int rivalDie) {
    if (userDie == rivalDie) {
        match.activeState = ROUND_START;
        return match;
    }
    match.playableDice = {std::min(userDie, rivalDie), std::max(userDie, rivalDie)};
    match.dice = {userDie, rivalDie};
    match.activeState = userDie > rivalDie ? USER_OPENING_MOVE : RIVAL_OPENING_MOVE;
    return match;
}

MatchState turn_rolled(MatchState match, int side, int first, int second) {
    const bool user = side == OWNER_USER;
    match.dice = {first, second};
    match.playableDice = match_rules::playable_dice(first, second, user);
    count_roll(match, side, match.playableDice);
    match.activeState = user ? USER_MOVING : RIVAL_TURN;
    return match;
}

bool reroll_allowed(const MatchState& match) {
    return match.numberOfRerolls < kMostRerolls;
}

void reroll(MatchState& match, const std::vector<int>& playable) {
    ++match.numberOfRerolls;
    match.playerDiceAndDoubles1 -= match_rules::pips_of(playable);
    if (playable.size() == kDoubleDice) --match.playerDiceAndDoubles2;
}

void take_double(MatchState& match, int offerer) {
    match.lastDoubledPlayer = offerer;
    ++match.doublingDiceFace;
}

MatchState double_answered(MatchState match, int offerer, bool taken) {
    const bool rivalOffered = offerer == match_rules::RIVAL_DOUBLED;
    if (!taken) {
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
    match.doublingAllowed = cube_in_play(match);
    match.numberOfRerolls = 0;
    match.playerDiceAndDoubles1 = match.playerDiceAndDoubles2 = 0;
    match.agentDiceAndDoubles1 = match.agentDiceAndDoubles2 = 0;
    match.lastDoubledPlayer = match_rules::NOBODY_DOUBLED;
    match.doublingDiceFace = 0;
}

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
    return model::round_result(points.state, match.doublingDiceFace, roomFactor);
}

}  // namespace match_transitions
