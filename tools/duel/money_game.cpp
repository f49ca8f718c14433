#include "money_game.h"

#include "rules/game_result.h"

namespace train {

namespace {

void place(BoardPosition::Stacks& board, int point, int side, int count) {
    board[static_cast<std::size_t>(point)].assign(static_cast<std::size_t>(count), side);
}

}  // namespace

BoardPosition::Stacks MoneyGame::startingBoard() {
    BoardPosition::Stacks board(24);
    // The user runs 23 -> 0, the rival 0 -> 23: each has two checkers on its
    // far point, five on its mid point, three on its eight and five on its six.
    place(board, 23, 0, 2);
    place(board, 12, 0, 5);
    place(board, 7, 0, 3);
    place(board, 5, 0, 5);
    place(board, 0, 1, 2);
    place(board, 11, 1, 5);
    place(board, 16, 1, 3);
    place(board, 18, 1, 5);
    return board;
}

MoneyGame::MoneyGame() {
    rules_.loadPosition(startingBoard(), BoardPosition::Stacks(2), BoardPosition::Stacks(2));
}

BoardPosition::MoveList MoneyGame::legalMoves(int side, const BoardPosition::Dice& roll) {
    return rules_.legalMoves(side, roll);
}

void MoneyGame::play(const BackgammonMove& move, int side) {
    rules_.takeAction(move, side);
}

int MoneyGame::winner() const {
    return winnerOf(rules_);
}

bool MoneyGame::over() const {
    return winner() >= 0;
}

int MoneyGame::points() const {
    return pointsOf(rules_);
}

}  // namespace train
