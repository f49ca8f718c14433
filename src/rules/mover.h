#pragma once

#include <vector>

#include "rules/move_strategy.h"

// Picks the step for a checker the player tapped: bear it off if possible,
// else hit with it, else move it by the larger die, else any legal step.
class Mover {
  public:
    Mover();
    Mover(const Mover&) = delete;
    Mover& operator=(const Mover&) = delete;

    // The first link of the chain.
    const MoveStrategy& head() const { return head_; }
    BackgammonMove::Step move(int point, const std::vector<int>& dice,
                              const std::vector<BackgammonMove>& moves) const {
        return head_.move(point, dice, moves);
    }

  private:
    MoveStrategy head_;
    RemoveCheckerStrategy removeChecker_;
    PlayHitterStrategy playHitter_;
    PlayBigStrategy playBig_;
    PlayAnyStrategy playAny_;
};
