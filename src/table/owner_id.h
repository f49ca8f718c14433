#pragma once

// The side of a checker, point or action. The rules engine takes the same
// values as a plain int.
enum OWNER_ID {
    OWNER_USER = 0,
    OWNER_RIVAL = 1,
};

// True for the two values a side can take; anything else names no side.
constexpr bool is_side(int side) {
    return side == OWNER_USER || side == OWNER_RIVAL;
}
