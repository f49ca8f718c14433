#pragma once

#include <cstddef>
#include <random>
#include <vector>

#include "money_game.h"
#include "sparse_features.h"
#include "td_network.h"

namespace train {

// The game's actual result as the five outcomes for the rival.
Outcomes exactOutcome(const MoneyGame& game);

struct GreedyChoice {
    int index = -1;
    Outcomes outcomes{};
    // The inputs of the position after the move (the other side on roll),
    // unset when the move ends the game.
    SparseFeatures features;
    bool finished = false;
};

// The candidate of best money equity for `side` by the network (first of
// equals), with the network's outcomes of the resulting position, or the
// exact outcome when the move ends the game. Identical resulting positions
// are evaluated once.
GreedyChoice chooseGreedy(const TdNetwork& net, MoneyGame& game,
                          const BoardPosition::MoveList& moves, int side);

// A move and the money equity for the side that plays it of the position it
// leads to, by the network (or the actual result where the move ends the game).
struct RatedMove {
    std::size_t move = 0;
    float value = 0.0f;
};

// One move for each distinct position the moves lead to (the first that
// reaches it), rated by the network for `side`, best first; equals keep the
// order of their moves.
std::vector<RatedMove> rankMoves(const TdNetwork& net, MoneyGame& game,
                                 const BoardPosition::MoveList& moves, int side);

// The value of a position before its roll, by searching `plies` rolls ahead
// with the network at the leaves: at each of the 21 rolls the side on roll
// plays the move that is best by a search one roll shallower. From two plies
// on, only the `filterWidth` candidates the network rates best are searched
// deeper, which keeps the cost of a ply near 21 x filterWidth.
class Lookahead {
  public:
    Lookahead(const TdNetwork& net, int plies, int filterWidth)
        : net_(net), plies_(plies), filterWidth_(filterWidth) {}

    // The rival's outcomes of the game's position with `side` on roll.
    Outcomes evaluate(MoneyGame& game, int side) const { return search(game, side, plies_); }

    int plies() const { return plies_; }

  private:
    Outcomes search(MoneyGame& game, int side, int plies) const;
    // The outcomes after `side`'s best move for one roll, by a search of
    // `plies` - 1 further rolls.
    Outcomes bestAfterRoll(MoneyGame& game, const BoardPosition::MoveList& moves, int side,
                           int plies) const;

    const TdNetwork& net_;
    int plies_;
    int filterWidth_;
};

// The value of a position before its roll by truncated rollouts: for each
// of the 21 rolls (weighted by its chance), `trials` games played on from
// the position by the network's best moves for `plies` rolls with random
// dice after the first, and rated by the network where they stop (by their
// result where they end). Trying every first roll removes the largest part
// of the luck; the rest averages out over the positions a network learns.
class TruncatedRollout {
  public:
    TruncatedRollout(const TdNetwork& net, int plies, int trials)
        : net_(net), plies_(plies), trials_(trials) {}

    // The rival's outcomes of the game's position with `side` on roll; the
    // position is restored before it returns.
    Outcomes evaluate(MoneyGame& game, int side, std::mt19937& dice) const;

  private:
    Outcomes playOut(MoneyGame& game, int side, const BoardPosition::Dice& first,
                     std::mt19937& dice) const;

    const TdNetwork& net_;
    int plies_;
    int trials_;
};

}  // namespace train
