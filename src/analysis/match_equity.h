#pragma once

#include <array>

namespace analysis {

// The chance of winning a match from a score, for matches up to 25 points,
// computed by the usual recursion over single games rather than copied from
// a published table.
//
// Model: each game is won by either side with chance 1/2; a won game is a
// gammon (two points times the cube) with chance `gammonRate`, else a single
// point; backgammons count as gammons. Before the Crawford game the cube is
// left out (the recursion is cubeless). The Crawford game is played without
// a cube. After it the trailer doubles at once and the leader, who needs one
// point, takes or drops, whichever keeps more of the match (a drop is free
// when the trailer needs an even number of points).
class MatchEquityTable {
  public:
    static constexpr int kMaxAway = 25;
    // About one game in five between strong players ends in a gammon.
    static constexpr double kGammonRate = 0.20;

    explicit MatchEquityTable(double gammonRate = kGammonRate);

    // The table of the stated gammon rate, computed once.
    static const MatchEquityTable& standard();

    // The chance that the side needing `away` points wins against one
    // needing `opponentAway`. `crawfordPlayed` tells whether the Crawford
    // game lies behind (post-Crawford); while a side is one away and it is
    // not, the game being played is the Crawford game. A side needing no
    // more points has won. Scores beyond 25 away are read as 25.
    double winningChance(int away, int opponentAway, bool crawfordPlayed) const;

    // The parts of the table: both sides two or more away; the leader one
    // away in the Crawford game; the leader one away after it.
    double preCrawford(int away, int opponentAway) const;
    double crawford(int opponentAway) const;
    double postCrawford(int opponentAway) const;

  private:
    double gammonRate_;
    std::array<std::array<double, kMaxAway + 1>, kMaxAway + 1> pre_{};
    std::array<double, kMaxAway + 1> crawford_{};
    std::array<double, kMaxAway + 1> post_{};
};

}  // namespace analysis
