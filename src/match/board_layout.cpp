/*
 * Builds the position of a match as plain owner numbers, either the opening one or a copy of what
 * the table holds, and tests whether a position could stand on a table.
 */
#include "match/board_layout.h"

#include "table/owner_id.h"

board_layout board_layout::starting_position() {
    board_layout layout;
    const auto put = [&layout](int place, int owner, int count) {
        layout.places[static_cast<std::size_t>(place)].assign(static_cast<std::size_t>(count),
                                                              owner);
    };
    // The sides mirror each other: a stack of the user on place p has its equal for the computer
    // on 23 - p, as 5 and 18 or 7 and 16. Each side adds up to the 15 checkers is_sound() asks
    // for.
    put(0, OWNER_RIVAL, 2);
    put(5, OWNER_USER, 5);
    put(7, OWNER_USER, 3);
    put(11, OWNER_RIVAL, 5);
    put(12, OWNER_USER, 5);
    put(16, OWNER_RIVAL, 3);
    put(18, OWNER_RIVAL, 5);
    put(23, OWNER_USER, 2);
    return layout;
}

board_layout board_layout::of(const table::board_container& table) {
    board_layout layout;
    for (std::size_t place = 0; place < table.stacks.size(); ++place) {
        for (const table::checker_handle* checker : table.stacks[place]) {
            layout.places[place].push_back(checker->get_owner());
        }
    }
    return layout;
}

namespace {

// Points take either side; each hit track and tray only its own side.
bool place_accepts(int place, int owner) {
    using table::board_container;
    const auto at = static_cast<unsigned>(place);
    if (at == board_container::kUserHitTrack || at == board_container::kUserCollectTrack) {
        return owner == OWNER_USER;
    }
    if (at == board_container::kRivalHitTrack || at == board_container::kRivalCollectTrack) {
        return owner == OWNER_RIVAL;
    }
    return is_side(owner);
}

}  // namespace

bool board_layout::is_sound() const {
    int counts[2] = {0, 0};
    for (int place = 0; place < kPlaceCount; ++place) {
        const std::vector<int>& stack = places[static_cast<std::size_t>(place)];
        for (const int owner : stack) {
            // This test comes before the count because the owner indexes counts, which has room
            // for 0 and 1 only. An empty place skips the loop, so front() is never called on an
            // empty stack.
            if (!place_accepts(place, owner) || owner != stack.front()) {
                return false;
            }
            ++counts[owner];
        }
    }
    return counts[OWNER_USER] == kCheckersPerSide && counts[OWNER_RIVAL] == kCheckersPerSide;
}
