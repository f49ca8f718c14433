#include "money_game.h"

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
    const BoardPosition::Stacks board = rules_.board;
    const BoardPosition::Stacks bar = rules_.bar;
    const BoardPosition::Stacks removed = rules_.removed;
    if (side == 1) {
        return rules_.rollDiceOver(roll, board, bar, removed);
    }
    BoardPosition::Dice remaining = roll;
    if (roll.size() == 2 && roll[0] == roll[1]) {
        remaining.assign(4, roll[0]);
    }
    return rules_.rollDiceOverForPlayer(roll, remaining, board, bar, removed);
}

void MoneyGame::play(const BackgammonMove& move, int side) {
    rules_.takeAction(move, side);
}

int MoneyGame::winner() const {
    for (int side = 0; side < 2; ++side) {
        if (rules_.removed[static_cast<std::size_t>(side)].size() >= 15) {
            return side;
        }
    }
    return -1;
}

bool MoneyGame::over() const {
    return winner() >= 0;
}

int MoneyGame::points() const {
    const int won = winner();
    if (won < 0) {
        return 0;
    }
    const int lost = 1 - won;
    if (!rules_.removed[static_cast<std::size_t>(lost)].empty()) {
        return 1;
    }
    if (!rules_.bar[static_cast<std::size_t>(lost)].empty()) {
        return 3;
    }
    // The winner's home board: the rival's is 18..23, the user's 0..5.
    const int first = won == 1 ? 18 : 0;
    for (int point = first; point < first + 6; ++point) {
        const auto& stack = rules_.board[static_cast<std::size_t>(point)];
        if (!stack.empty() && stack.front() == lost) {
            return 3;
        }
    }
    return 2;
}

}  // namespace train
