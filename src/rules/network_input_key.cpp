/*
 * Packs a board position and the side on roll into the byte cells of a NetworkInputKey. The cells
 * start at zero, so a position not yet loaded differs from an empty table in nothing and only the
 * side to move is set.
 */
#include "rules/network_input_key.h"

#include "rules/board_position.h"
#include "table/board_geometry.h"

NetworkInputKey networkInputKeyOf(const BoardPosition& position, int sideToMove) {
    NetworkInputKey key;
    using namespace table::geometry;
    key.cells[NetworkInputKey::kSideToMove] = static_cast<std::int8_t>(sideToMove);
    if (!position.hasPosition()) {
        return key;
    }
    for (std::size_t point = 0; point < static_cast<std::size_t>(kPointCount); ++point) {
        const auto& stack = position.board[point];
        const auto n = static_cast<std::int8_t>(stack.size());
        // The front checker decides the sign for the whole stack: three checkers led by a 1 give
        // 3, three led by the other side -3, and an empty point 0.
        key.cells[point] = !stack.empty() && stack.front() == 1 ? n : static_cast<std::int8_t>(-n);
    }
    // The cells after the points follow the table's stacks.
    for (int side : {OWNER_USER, OWNER_RIVAL}) {
        const auto index = static_cast<std::size_t>(side);
        key.cells[hit_track_of(side)] = static_cast<std::int8_t>(position.bar[index].size());
        key.cells[collect_track_of(side)] =
            static_cast<std::int8_t>(position.removed[index].size());
    }
    return key;
}
