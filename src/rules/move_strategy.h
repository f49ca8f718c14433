#pragma once

#include <vector>

#include "rules/backgammon_move.h"

// One link of the chain that picks the step for a tapped checker. Moves and
// places are in the table's numbering for the player: the hit track is 24,
// bearing off targets 26.
class MoveStrategy {
  public:
    MoveStrategy() = default;
    MoveStrategy(const MoveStrategy&) = delete;
    MoveStrategy& operator=(const MoveStrategy&) = delete;
    virtual ~MoveStrategy() = default;

    // Links the element at the end of the chain; an element already in the
    // chain is not linked again.
    void add(MoveStrategy* element);

    // The step this link, or a later one, picks for the checker on `point`.
    // When no link finds one, the step stays on `point` ({point, point, -1,
    // NOHIT}), which the table refuses to play.
    virtual BackgammonMove::Step move(int point, const std::vector<int>& dice,
                                      const std::vector<BackgammonMove>& moves) const;

    MoveStrategy* next = nullptr;

  protected:
    // The first step from `point`, over all steps of all moves in order, that
    // `wanted` accepts; otherwise the rest of the chain decides.
    template <typename Criterion>
    BackgammonMove::Step firstStepOr(int point, const std::vector<int>& dice,
                                     const std::vector<BackgammonMove>& moves,
                                     Criterion wanted) const {
        for (const BackgammonMove& candidate : moves) {
            for (const BackgammonMove::Step& step : candidate.steps) {
                if (step[0] == point && wanted(step)) {
                    return step;
                }
            }
        }
        return MoveStrategy::move(point, dice, moves);
    }
};

// Bears the checker off when any legal move does.
class RemoveCheckerStrategy : public MoveStrategy {
  public:
    BackgammonMove::Step move(int point, const std::vector<int>& dice,
                              const std::vector<BackgammonMove>& moves) const override;
};

// Hits with the checker when any legal move does.
class PlayHitterStrategy : public MoveStrategy {
  public:
    BackgammonMove::Step move(int point, const std::vector<int>& dice,
                              const std::vector<BackgammonMove>& moves) const override;
};

// Moves the checker by the larger die of the roll.
class PlayBigStrategy : public MoveStrategy {
  public:
    BackgammonMove::Step move(int point, const std::vector<int>& dice,
                              const std::vector<BackgammonMove>& moves) const override;
};

// Takes the first legal step of the checker.
class PlayAnyStrategy : public MoveStrategy {
  public:
    BackgammonMove::Step move(int point, const std::vector<int>& dice,
                              const std::vector<BackgammonMove>& moves) const override;
};
