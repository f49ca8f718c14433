/*
 * Turns the outcome chances of one game into a side's chance of winning the match, weighing the
 * table's figure for each of the six possible results.
 */
#include "analysis/match_score.h"

namespace analysis {

double MatchScore::afterGame(int points, const MatchEquityTable& table) const {
    // This game is over by then, so if it was the Crawford game it now lies behind.
    const bool crawfordBehind = crawfordPlayed || crawfordGame();
    if (points >= 0) {
        return table.winningChance(away - points, opponentAway, crawfordBehind);
    }
    return table.winningChance(away, opponentAway + points, crawfordBehind);
}

double matchWinningChance(const Chances& p, const MatchScore& score,
                          const MatchEquityTable& table) {
    const int c = score.cube;
    // Chances are cumulative: 0.60 wins with 0.20 gammons and 0.05 backgammons split into 0.40,
    // 0.15 and 0.05.
    const double winSingle = p[0] - p[1];
    const double winGammon = p[1] - p[2];
    const double winBackgammon = p[2];
    const double loseSingle = 1.0 - p[0] - p[3];
    const double loseGammon = p[3] - p[4];
    const double loseBackgammon = p[4];
    return winSingle * score.afterGame(c, table) + winGammon * score.afterGame(2 * c, table) +
           winBackgammon * score.afterGame(3 * c, table) + loseSingle * score.afterGame(-c, table) +
           loseGammon * score.afterGame(-2 * c, table) +
           loseBackgammon * score.afterGame(-3 * c, table);
}

}  // namespace analysis
