#pragma once

#include "table/board_container.h"

class AIAgent;

namespace bgtool {

// A whole position in the shape of the table's read-outs: the owners of the
// checkers on the 24 points, on the two hit tracks and on the two collect
// tracks.
struct TablePosition {
    table::owner_stacks board = table::owner_stacks(table::board_container::kPointCount);
    table::owner_stacks bar = table::owner_stacks(2);
    table::owner_stacks removed = table::owner_stacks(2);

    static TablePosition start();
    static TablePosition of(const AIAgent& agent);
    static TablePosition of(const table::board_container& table);

    // The same position seen from the other side: points reversed, sides swapped.
    TablePosition mirrored() const;
    // The side's checkers on the points, on its hit track and borne off.
    int checkerCount(int side) const;
    // A checker on point p counts p + 1 for the user and 24 - p for the rival,
    // one on the hit track 25, one borne off nothing.
    int pipCount(int side) const;

    bool operator==(const TablePosition&) const = default;
};

}  // namespace bgtool
