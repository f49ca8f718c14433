#pragma once

#include "money_game.h"

namespace train {

// The public linear benchmark evaluator, used only as a yardstick opponent.
// Scores the agent's current position from the view of `mover`.
float pubevalScore(const BoardPosition& position, int mover, bool race);

// Plays the move whose resulting position pubeval rates highest (first of
// equals); race weights when the position before the move has no contact.
class PubevalPicker : public MovePicker {
  public:
    BackgammonMove pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                        const BoardPosition::Dice& roll, int side) override;
};

}  // namespace train
