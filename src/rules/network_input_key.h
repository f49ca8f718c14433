#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "table/board_geometry.h"

class BoardPosition;

// A compact, exact identity of a position as an evaluator sees it: the
// signed checker count of every point (positive for the rival), both bars,
// both borne-off counts and the side to move. Two positions with equal keys
// have equal network inputs, so their evaluations can be shared.
struct NetworkInputKey {
    // Cells 0..23 the points, then the table's stack order: the user's and
    // the rival's bar (24, 25), their borne-off checkers (26, 27), and last
    // the side on roll.
    std::array<std::int8_t, 29> cells{};
    bool operator==(const NetworkInputKey& other) const { return cells == other.cells; }

    static constexpr std::size_t kSideToMove = table::geometry::kStackCount;
    int sideToMove() const { return cells[kSideToMove]; }
    // The side's checkers on a point (0 where the other side holds it).
    int checkersOn(int side, int point) const {
        const int cell = cells[static_cast<std::size_t>(point)];
        return side == 1 ? (cell > 0 ? cell : 0) : (cell < 0 ? -cell : 0);
    }
    int onBar(int side) const { return cells[table::geometry::hit_track_of(side)]; }
    int borneOff(int side) const { return cells[table::geometry::collect_track_of(side)]; }
};

struct NetworkInputKeyHash {
    std::size_t operator()(const NetworkInputKey& key) const {
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(key.cells.data()), key.cells.size()));
    }
};

// The key of the position with `sideToMove` on roll; a position not yet
// loaded is the empty table.
NetworkInputKey networkInputKeyOf(const BoardPosition& position, int sideToMove);
