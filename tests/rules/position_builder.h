/*
 * Builds board positions for the rules tests and hands them to a BoardPosition. The placing
 * methods return the Position itself, so calls chain, and nothing checks that a side ends up with
 * 15 checkers. rivalMoves and userMoves load the position along with the roll, so they need no
 * loadInto before them.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "rules/board_position.h"
#include "table/owner_id.h"

namespace rules_testing {

// A position in the shape of the table's read-outs, built point by point.
struct Position {
    BoardPosition::Stacks board = BoardPosition::Stacks(24);
    BoardPosition::Stacks bar = BoardPosition::Stacks(2);
    BoardPosition::Stacks removed = BoardPosition::Stacks(2);

    Position& on(int side, int point, int count) {
        // Replaces whatever stood on the point, so a second call changes the count instead of
        // adding to it.
        board[static_cast<std::size_t>(point)].assign(static_cast<std::size_t>(count), side);
        return *this;
    }
    Position& onBar(int side, int count) {
        bar[static_cast<std::size_t>(side)].assign(static_cast<std::size_t>(count), side);
        return *this;
    }
    // Every checker of the side not placed so far is borne off.
    Position& restOff(int side) {
        // Call this after the side's other checkers are placed, with no more than 15 of them: ten
        // on the board and none on the bar give five off.
        std::size_t placed = bar[static_cast<std::size_t>(side)].size();
        for (const auto& stack : board) {
            placed += static_cast<std::size_t>(std::count(stack.begin(), stack.end(), side));
        }
        removed[static_cast<std::size_t>(side)].assign(15 - placed, side);
        return *this;
    }

    void loadInto(BoardPosition& agent) const { agent.loadPosition(board, bar, removed); }

    static Position start() {
        Position p;
        // Rival points mirror the user's as 23 minus the point: 23 and 0, 12 and 11.
        p.on(OWNER_USER, 23, 2).on(OWNER_USER, 12, 5).on(OWNER_USER, 7, 3).on(OWNER_USER, 5, 5);
        p.on(OWNER_RIVAL, 0, 2)
            .on(OWNER_RIVAL, 11, 5)
            .on(OWNER_RIVAL, 16, 3)
            .on(OWNER_RIVAL, 18, 5);
        return p;
    }
};

inline BoardPosition::MoveList rivalMoves(BoardPosition& agent, const Position& p, int d1, int d2) {
    return agent.rollDiceOver({d1, d2}, p.board, p.bar, p.removed);
}

inline BoardPosition::MoveList userMoves(BoardPosition& agent, const Position& p, int d1, int d2,
                                         const BoardPosition::Dice& remaining) {
    return agent.rollDiceOverForPlayer({d1, d2}, remaining, p.board, p.bar, p.removed);
}

}  // namespace rules_testing
