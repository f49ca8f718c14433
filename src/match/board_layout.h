#pragma once

#include <array>
#include <vector>

#include "table/board_container.h"

// The position of a match as plain data: the owners of every place's
// checkers, bottom of the stack first; 0 a checker of the user, 1 one of the
// computer. The table shows it; the saved documents write it as it is.
struct board_layout {
    static constexpr int kPlaceCount = table::board_container::kStackCount;
    static constexpr int kCheckersPerSide = table::board_container::kCheckersPerSide;

    std::array<std::vector<int>, kPlaceCount> places;

    // Two checkers on each side's 24-point, five on its 13-point, three on
    // its 8-point and five on its 6-point.
    static board_layout starting_position();

    // What the table holds, place by place.
    static board_layout of(const table::board_container& table);

    // Whether a table could hold this: exactly 15 checkers of each side,
    // points held by one side only, each hit track and tray holding only its
    // own side's checkers.
    bool is_sound() const;

    bool operator==(const board_layout&) const = default;
};
