#pragma once

#include "table/owner_id.h"

// The shape of the board, shared by the rules engine and the table.
//
// Points are 0..23. The user moves down towards point 0 and bears off below
// it, so its home is 0..5; the rival moves up towards point 23 and bears off
// above it, its home 18..23. A checker on the bar enters in the other side's
// home.
//
// The table keeps four stacks beside the points: 24 + side is a side's hit
// track, 26 + side its collect track. The rules engine names the bar and the
// borne-off checkers by two places of its own, whichever side moves:
// BAR_PLACE and REMOVED_PLACE. stack_of_place() and place_of_stack() are the
// one translation between the two numberings.
namespace table::geometry {

inline constexpr int POINT_COUNT = 24;
inline constexpr int HOME_SIZE = 6;
inline constexpr int CHECKERS_PER_SIDE = 15;
inline constexpr int SIDE_COUNT = 2;
inline constexpr int HIGHEST_DIE = 6;

inline constexpr unsigned USER_HIT_TRACK = 24;
inline constexpr unsigned RIVAL_HIT_TRACK = 25;
inline constexpr unsigned USER_COLLECT_TRACK = 26;
inline constexpr unsigned RIVAL_COLLECT_TRACK = 27;
inline constexpr unsigned STACK_COUNT = 28;

// The rules' places take the numbers of the rival's stacks, so for the rival
// the two numberings agree.
inline constexpr int BAR_PLACE = static_cast<int>(RIVAL_HIT_TRACK);
inline constexpr int REMOVED_PLACE = static_cast<int>(RIVAL_COLLECT_TRACK);

constexpr bool is_die(int value) {
    return value >= 1 && value <= HIGHEST_DIE;
}

constexpr bool is_point(int place) {
    return place >= 0 && place < POINT_COUNT;
}

// The point a checker on `point` reaches with `pips` in its direction of
// travel (down for the user, up for the rival); it may lie off the board.
constexpr int step_target(int side, int point, int pips) {
    return side == OWNER_USER ? point - pips : point + pips;
}

constexpr int home_first(int side) {
    return side == OWNER_USER ? 0 : POINT_COUNT - HOME_SIZE;
}

constexpr int home_last(int side) {
    return home_first(side) + HOME_SIZE - 1;
}

constexpr bool in_home(int side, int point) {
    return point >= home_first(side) && point <= home_last(side);
}

// Where a checker of the side enters from the bar with the die.
constexpr int entry_point(int side, int die) {
    return side == OWNER_USER ? POINT_COUNT - die : die - 1;
}

// The die that enters a checker of the side from the bar on the point.
constexpr int entry_die(int side, int point) {
    return side == OWNER_USER ? POINT_COUNT - point : point + 1;
}

// The exact die that bears a checker on the point off: 1..6 in the home,
// up to 24 from the far end of the board.
constexpr int bear_off_distance(int side, int point) {
    return side == OWNER_USER ? point + 1 : POINT_COUNT - point;
}

// The point whose bear-off distance is `distance`.
constexpr int point_at_distance(int side, int distance) {
    return side == OWNER_USER ? distance - 1 : POINT_COUNT - distance;
}

constexpr unsigned hit_track_of(int side) {
    return USER_HIT_TRACK + static_cast<unsigned>(side);
}

constexpr unsigned collect_track_of(int side) {
    return USER_COLLECT_TRACK + static_cast<unsigned>(side);
}

constexpr bool is_hit_track(unsigned stack) {
    return stack == USER_HIT_TRACK || stack == RIVAL_HIT_TRACK;
}

constexpr bool is_collect_track(unsigned stack) {
    return stack == USER_COLLECT_TRACK || stack == RIVAL_COLLECT_TRACK;
}

// The table's stack for a place of a rules move made by the side.
constexpr unsigned stack_of_place(int side, int place) {
    if (place == BAR_PLACE) {
        return hit_track_of(side);
    }
    if (place == REMOVED_PLACE) {
        return collect_track_of(side);
    }
    return static_cast<unsigned>(place);
}

// Pips still to travel for one checker of the side standing on a stack of
// the table: a point's bear-off distance, 25 from the side's hit track,
// nothing once borne off.
constexpr int pips_on_stack(int side, unsigned stack) {
    if (stack == hit_track_of(side)) {
        return POINT_COUNT + 1;
    }
    return stack < static_cast<unsigned>(POINT_COUNT)
               ? bear_off_distance(side, static_cast<int>(stack))
               : 0;
}

// The stacks on the user's side of the table (the bottom row of points, his
// hit track and tray), which grow from the board's bottom edge.
constexpr bool grows_upwards(unsigned stack) {
    return stack < static_cast<unsigned>(POINT_COUNT / 2) || stack == USER_HIT_TRACK ||
           stack == USER_COLLECT_TRACK;
}

// The rules' place for a stack of the table.
constexpr int place_of_stack(unsigned stack) {
    if (is_hit_track(stack)) {
        return BAR_PLACE;
    }
    if (is_collect_track(stack)) {
        return REMOVED_PLACE;
    }
    return static_cast<int>(stack);
}

}  // namespace table::geometry
