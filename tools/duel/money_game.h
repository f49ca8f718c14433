#pragma once

#include "rules/board_position.h"

namespace train {

// One cubeless money game played through the rules engine: the agent's
// board, bar and borne-off stacks are the position, moves come from its
// enumeration and are applied with takeAction.
class MoneyGame {
  public:
    MoneyGame();

    BoardPosition& rules() { return rules_; }
    const BoardPosition& rules() const { return rules_; }

    // Every legal move of `side` for a roll of two dice.
    BoardPosition::MoveList legalMoves(int side, const BoardPosition::Dice& roll);
    void play(const BackgammonMove& move, int side);

    bool over() const;
    // The side that has borne off all fifteen checkers; -1 while in play.
    int winner() const;
    // 1 single, 2 gammon, 3 backgammon; 0 while in play.
    int points() const;

    static BoardPosition::Stacks startingBoard();

  private:
    BoardPosition rules_;
};

// Something that chooses a move for the side on roll.
class MovePicker {
  public:
    virtual ~MovePicker() = default;
    virtual BackgammonMove pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                                const BoardPosition::Dice& roll, int side) = 0;
};

}  // namespace train
