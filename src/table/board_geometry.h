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

inline constexpr int kPointCount = 24;
inline constexpr int kHomeSize = 6;
inline constexpr int kCheckersPerSide = 15;
inline constexpr int kSideCount = 2;
inline constexpr int kHighestDie = 6;

inline constexpr unsigned kUserHitTrack = 24;
inline constexpr unsigned kRivalHitTrack = 25;
inline constexpr unsigned kUserCollectTrack = 26;
inline constexpr unsigned kRivalCollectTrack = 27;
inline constexpr unsigned kStackCount = 28;

// The rules' places take the numbers of the rival's stacks, so for the rival
// the two numberings agree.
inline constexpr int kBarPlace = static_cast<int>(kRivalHitTrack);
inline constexpr int kRemovedPlace = static_cast<int>(kRivalCollectTrack);

constexpr bool is_die(int value) {
    return value >= 1 && value <= kHighestDie;
}

constexpr bool is_point(int place) {
    return place >= 0 && place < kPointCount;
}

// The point a checker on `point` reaches with `pips` in its direction of
// travel (down for the user, up for the rival); it may lie off the board.
constexpr int step_target(int side, int point, int pips) {
    return side == OWNER_USER ? point - pips : point + pips;
}

constexpr int home_first(int side) {
    return side == OWNER_USER ? 0 : kPointCount - kHomeSize;
}

constexpr int home_last(int side) {
    return home_first(side) + kHomeSize - 1;
}

constexpr bool in_home(int side, int point) {
    return point >= home_first(side) && point <= home_last(side);
}

// Where a checker of the side enters from the bar with the die.
constexpr int entry_point(int side, int die) {
    return side == OWNER_USER ? kPointCount - die : die - 1;
}

// The die that enters a checker of the side from the bar on the point.
constexpr int entry_die(int side, int point) {
    return side == OWNER_USER ? kPointCount - point : point + 1;
}

// The exact die that bears a checker on the point off: 1..6 in the home,
// up to 24 from the far end of the board.
constexpr int bear_off_distance(int side, int point) {
    return side == OWNER_USER ? point + 1 : kPointCount - point;
}

// The point whose bear-off distance is `distance`.
constexpr int point_at_distance(int side, int distance) {
    return side == OWNER_USER ? distance - 1 : kPointCount - distance;
}

constexpr unsigned hit_track_of(int side) {
    return kUserHitTrack + static_cast<unsigned>(side);
}

constexpr unsigned collect_track_of(int side) {
    return kUserCollectTrack + static_cast<unsigned>(side);
}

constexpr bool is_hit_track(unsigned stack) {
    return stack == kUserHitTrack || stack == kRivalHitTrack;
}

constexpr bool is_collect_track(unsigned stack) {
    return stack == kUserCollectTrack || stack == kRivalCollectTrack;
}

// The table's stack for a place of a rules move made by the side.
constexpr unsigned stack_of_place(int side, int place) {
    if (place == kBarPlace) {
        return hit_track_of(side);
    }
    if (place == kRemovedPlace) {
        return collect_track_of(side);
    }
    return static_cast<unsigned>(place);
}

// Pips still to travel for one checker of the side standing on a stack of
// the table: a point's bear-off distance, 25 from the side's hit track,
// nothing once borne off.
constexpr int pips_on_stack(int side, unsigned stack) {
    if (stack == hit_track_of(side)) {
        return kPointCount + 1;
    }
    return stack < static_cast<unsigned>(kPointCount)
               ? bear_off_distance(side, static_cast<int>(stack))
               : 0;
}

// The stacks on the user's side of the table (the bottom row of points, his
// hit track and tray), which grow from the board's bottom edge.
constexpr bool grows_upwards(unsigned stack) {
    return stack < static_cast<unsigned>(kPointCount / 2) || stack == kUserHitTrack ||
           stack == kUserCollectTrack;
}

// The rules' place for a stack of the table.
constexpr int place_of_stack(unsigned stack) {
    if (is_hit_track(stack)) {
        return kBarPlace;
    }
    if (is_collect_track(stack)) {
        return kRemovedPlace;
    }
    return static_cast<int>(stack);
}

}  // namespace table::geometry
