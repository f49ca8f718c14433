#pragma once

#include "table/board_container.h"
#include "table/owner_id.h"

// Place arithmetic of the match: the rules engine's bar and bear-off places
// in the table's numbering, and pip counts by place. Places: 0..23 points,
// 24 + side its hit track, 26 + side its borne-off checkers.
namespace table_places {

// The table's place for a place of a user's move as the rules engine names
// it: its bar (25) is the user's hit track 24, bearing off (27) the user's
// tray 26.
constexpr int user_place(int rulesPlace) {
    if (rulesPlace == 25) return static_cast<int>(table::board_container::USER_HIT_TRACK);
    if (rulesPlace == 27) return static_cast<int>(table::board_container::USER_COLLECT_TRACK);
    return rulesPlace;
}

// Pips still to travel for one checker of `side` standing on `place`.
constexpr int pips_of(int side, unsigned place) {
    if (place == table::board_container::hit_track_of(side)) return 25;
    if (place < table::board_container::POINT_COUNT) {
        return side == OWNER_USER ? static_cast<int>(place) + 1 : 24 - static_cast<int>(place);
    }
    return 0;
}

// Stacks of the bottom row, the hit track and tray of the user: they grow
// upwards from the bottom edge of the board.
constexpr bool grows_upwards(unsigned place) {
    return place < 12 || place == table::board_container::USER_HIT_TRACK ||
           place == table::board_container::USER_COLLECT_TRACK;
}

constexpr bool is_tray(unsigned place) {
    return place == table::board_container::USER_COLLECT_TRACK ||
           place == table::board_container::RIVAL_COLLECT_TRACK;
}

}  // namespace table_places
