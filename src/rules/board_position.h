#pragma once

#include <vector>

#include "rules/backgammon_move.h"

namespace table {
class board_container;
}

// The rules engine's compact copy of the table and its legal moves: the
// position in the layout of the table's read-outs, every legal move of a turn
// for a roll, and applying and reverting a move in place so that candidates
// can be judged without copying the position. Knows nothing of any
// evaluation.
//
// Sides are plain ints: 0 the user (moves 23 -> 0), 1 the rival (0 -> 23).
class BoardPosition {
  public:
    using Stacks = std::vector<std::vector<int>>;
    using MoveList = std::vector<BackgammonMove>;
    using Dice = std::vector<int>;

    // Every legal move of the rival (rollDiceOver) or of the user for the
    // dice still unplayed (rollDiceOverForPlayer), using as many dice as can
    // be used; empty when no die can be played, when every die is played
    // already, or when the roll is not two dice of 1..6. Each loads the
    // table's position first.
    MoveList rollDiceOver(const Dice& dice, const table::board_container& table);
    MoveList rollDiceOverForPlayer(const Dice& dice, const Dice& remainingDice,
                                   const table::board_container& table);
    // The same enumerations from the three read-outs directly (tools, tests).
    MoveList rollDiceOver(const Dice& dice, const Stacks& boardMap, const Stacks& hitMap,
                          const Stacks& collectMap);
    MoveList rollDiceOverForPlayer(const Dice& dice, const Dice& remainingDice,
                                   const Stacks& boardMap, const Stacks& hitMap,
                                   const Stacks& collectMap);

    // Every legal move of `side` for a whole roll on the position held: the
    // rival's as rollDiceOver lists them, the user's with every die unplayed.
    MoveList legalMoves(int side, const Dice& roll);

    void findMoves(const Dice& dice, int dieIndex, const BackgammonMove& partial, MoveList& out,
                   int side);
    bool canEnterPieceFromBarToBoard(int die, int side) const;
    void enterPieceFromBarToBoard(int die, int side, const Dice& dice, int dieIndex,
                                  const BackgammonMove& partial, MoveList& out);
    bool allowedToRemovePiecesFromBoard(int side) const;
    bool canRemovePieceFromBoard(int side, int die, int point) const;
    void removePieceFromBoard(int side, int point, int die, const Dice& dice, int dieIndex,
                              const BackgammonMove& partial, MoveList& out);
    bool isValidMove(int side, int source, int target) const;
    void makeOrdinaryMove(int side, int die, int point, const Dice& dice, int dieIndex,
                          const BackgammonMove& partial, MoveList& out);
    int whichDieIsConsumed(int side, int die, const Dice& dice, int dieIndex) const;

    HitRecord takeAction(const BackgammonMove& move, int side);
    void undoAction(const BackgammonMove& move, int side, const HitRecord& hits);

    // Replaces the position wholesale with the table's three read-outs. Read-outs
    // of the wrong shape are cut or padded to 24 points and two stacks per side.
    void loadPosition(const Stacks& boardMap, const Stacks& hitMap, const Stacks& collectMap);
    // True once a position of the table's shape is held (a new one holds none).
    bool hasPosition() const;

    // The sides can still meet: the user's rearmost checker (24 on the bar)
    // is not yet past the rival's rearmost (-1 on the bar).
    bool isThereContactBetweenPlayers() const;
    // The side's checkers on a point (0 where the other side holds it).
    int checkersOn(int side, int point) const;

    // The position, in the layout of the table's read-outs; all empty until
    // the first position is loaded.
    Stacks board;
    Stacks bar;
    Stacks removed;
    Dice dice;

  private:
    MoveList enumerate(const Dice& steps, int side);
    // Both orders of a non-double roll, then the larger die alone, then the smaller.
    MoveList enumerateNonDouble(int first, int second, int side);
    MoveList enumerateDoubles(int die, int maxCount, int side);
    // Performs one step on the position, recurses for the remaining dice and
    // takes the step back exactly.
    void stepAndRecurse(int side, int source, int target, int die, const Dice& steps, int dieIndex,
                        const BackgammonMove& partial, MoveList& out);
    bool holdsOwnChecker(int side, int point) const;
};
