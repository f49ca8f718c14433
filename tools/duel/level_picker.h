#pragma once

#include "money_game.h"
#include "rules/ai_agent.h"

namespace train {

// The computer opponent's policy for a rival level:
// 0 and 1 the near-tie randomised rule-layered policy (thresholds 0.03 and
// 0.015), 2 the rule-layered best move; any other level plays nothing.
BackgammonMove chooseForRivalLevel(AIAgent& agent, int level, const BoardPosition::MoveList& moves,
                                   const BoardPosition::Stacks& board,
                                   const BoardPosition::Stacks& bar,
                                   const BoardPosition::Stacks& removed,
                                   const BoardPosition::Dice& roll, int side);

// Plays the game's own policy of one rival level with `agent`'s network.
class LevelPicker : public MovePicker {
  public:
    LevelPicker(AIAgent& agent, int level) : agent_(agent), level_(level) {}
    BackgammonMove pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                        const BoardPosition::Dice& roll, int side) override;

  private:
    AIAgent& agent_;
    int level_;
};

}  // namespace train
