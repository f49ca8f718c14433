/*
 * Builds a fresh match against an opponent, tells whether a roll is still untouched, and clears a
 * round without losing the match score.
 */
#include "match/match_state.h"

#include <utility>

MatchState MatchState::new_match(model::user_gen_info rival) {
    MatchState values;
    values.rivalProfile = std::move(rival);
    return values;
}

bool MatchState::no_die_played() const {
    // Only the count is compared: 3 and 3 need four dice left, 3 and 5 need two.
    return playableDice.size() == (dice[0] == dice[1] ? 4u : 2u);
}

void MatchState::restart_round() {
    // Values come from a default MatchState, so they follow the initialisers in the header. The
    // settings and doublingAllowed are left alone.
    const MatchState fresh;
    position = fresh.position;
    doublingDiceFace = fresh.doublingDiceFace;
    dice = fresh.dice;
    activeState = fresh.activeState;
    lastDoubledPlayer = fresh.lastDoubledPlayer;
    numberOfRerolls = fresh.numberOfRerolls;
    playerDiceAndDoubles1 = fresh.playerDiceAndDoubles1;
    playerDiceAndDoubles2 = fresh.playerDiceAndDoubles2;
    agentDiceAndDoubles1 = fresh.agentDiceAndDoubles1;
    agentDiceAndDoubles2 = fresh.agentDiceAndDoubles2;
    playableDice.clear();
    userSteps.clear();
    rivalSteps.clear();
}
