#pragma once

#include "analysis/match_equity.h"
#include "rules/evaluator.h"

namespace analysis {

// Where a match stands for one side: the points it and its opponent still
// need, whether the Crawford game lies behind, and the cube's value.
struct MatchScore {
    int away = 1;
    int opponentAway = 1;
    bool crawfordPlayed = false;
    int cube = 1;

    // The game being played is the Crawford game: one side needs one point
    // for the first time, and the cube may not be turned.
    bool crawfordGame() const { return !crawfordPlayed && (away == 1 || opponentAway == 1); }
    // The same score seen by the opponent.
    MatchScore swapped() const { return {opponentAway, away, crawfordPlayed, cube}; }
    // The chance to win the match once this side has won `points` more
    // (negative: the opponent has) and this game is over.
    double afterGame(int points, const MatchEquityTable& table) const;
};

// The side's match-winning chance when the game is played out at the score
// with these outcome chances (the side's own, as Chances hold them: win,
// win gammon, win backgammon, lose gammon, lose backgammon).
double matchWinningChance(const Chances& chances, const MatchScore& score,
                          const MatchEquityTable& table = MatchEquityTable::standard());

}  // namespace analysis
