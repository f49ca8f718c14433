/*
 * Builds whole positions from the opening layout, the rules engine or the table, so that they can
 * be compared, mirrored and counted in one form. Each stack lists the owners of its checkers, and
 * the counts go by owner, not by the track a checker lies on.
 */
#include "table_position.h"

#include <algorithm>

#include "rules/ai_agent.h"
#include "table/board_geometry.h"

namespace bgtool {

namespace {

int countOf(const std::vector<int>& stack, int side) {
    return static_cast<int>(std::count(stack.begin(), stack.end(), side));
}

// Turns 0 into 1 and 1 into 0, so the owners must be exactly these two values. The order within
// the stack is kept.
std::vector<int> swappedOwners(const std::vector<int>& stack) {
    std::vector<int> swapped;
    swapped.reserve(stack.size());
    for (int owner : stack) {
        swapped.push_back(1 - owner);
    }
    return swapped;
}

}  // namespace

// Fifteen checkers a side, the rival's being the user's mirrored: the user's two on 23 match the
// rival's two on 0. Each side has 2*24 + 5*13 + 3*8 + 5*6 = 167 pips.
TablePosition TablePosition::start() {
    TablePosition p;
    const auto put = [&p](int side, std::size_t point, std::size_t count) {
        p.board[point].assign(count, side);
    };
    put(OWNER_USER, 23, 2);
    put(OWNER_USER, 12, 5);
    put(OWNER_USER, 7, 3);
    put(OWNER_USER, 5, 5);
    put(OWNER_RIVAL, 0, 2);
    put(OWNER_RIVAL, 11, 5);
    put(OWNER_RIVAL, 16, 3);
    put(OWNER_RIVAL, 18, 5);
    return p;
}

TablePosition TablePosition::of(const AIAgent& agent) {
    return {agent.board, agent.bar, agent.removed};
}

TablePosition TablePosition::of(const table::board_container& table) {
    return {table.get_board_map(), table.get_hit_map(), table.get_collect_map()};
}

// Point 5 goes to point 18, and each track changes places as well as owners. Mirroring twice gives
// the first position back.
TablePosition TablePosition::mirrored() const {
    TablePosition m;
    for (std::size_t point = 0; point < board.size(); ++point) {
        m.board[board.size() - 1 - point] = swappedOwners(board[point]);
    }
    for (std::size_t side = 0; side < 2; ++side) {
        m.bar[1 - side] = swappedOwners(bar[side]);
        m.removed[1 - side] = swappedOwners(removed[side]);
    }
    return m;
}

int TablePosition::checkerCount(int side) const {
    int count = 0;
    for (const auto* stacks : {&board, &bar, &removed}) {
        for (const auto& stack : *stacks) {
            count += countOf(stack, side);
        }
    }
    return count;
}

// Moving a user's checker from point 23 to the bar raises the count by one, from 24 to 25.
int TablePosition::pipCount(int side) const {
    // One pip beyond the farthest point.
    constexpr int kBarPips = table::geometry::kPointCount + 1;
    int pips = 0;
    for (int point = 0; point < static_cast<int>(board.size()); ++point) {
        const int distance = table::geometry::bear_off_distance(side, point);
        pips += distance * countOf(board[static_cast<std::size_t>(point)], side);
    }
    for (const auto& stack : bar) {
        pips += kBarPips * countOf(stack, side);
    }
    return pips;
}

}  // namespace bgtool
