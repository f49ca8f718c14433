#pragma once

#include <algorithm>

#include "match/game_state.h"
#include "match/saved/saved_match_documents.h"
#include "match_scene_fixture.h"

// Saved matches that put the table in a given spot.
namespace positions {

inline model::user_gen_info rival() {
    return {3, 1, "avatars/2.png", "Rival"};
}

// The user's turn has begun: he may roll or double.
inline saved_match::dice_and_states userTurn() {
    saved_match::dice_and_states values = saved_match::dice_and_states::new_match(rival());
    values.activeState = USER_TURN;
    values.dice = {2, 5};
    return values;
}

// The user has rolled d1 and d2 and plays them.
inline saved_match::dice_and_states userMoving(int d1, int d2) {
    saved_match::dice_and_states values = userTurn();
    values.activeState = USER_MOVING;
    values.dice = {d1, d2};
    if (d1 == d2) {
        values.playableDice = {d1, d1, d1, d1};
    } else {
        values.playableDice = {std::min(d1, d2), std::max(d1, d2)};
    }
    for (const int die : values.playableDice) values.playerDiceAndDoubles1 += die;
    values.playerDiceAndDoubles2 = d1 == d2 ? 1 : 0;
    return values;
}

inline saved_match::board_layout start() {
    return saved_match::board_layout::starting_position();
}

// The user's last checker waits on his 1-point; the computer has borne off
// nothing, so bearing it off wins a gammon.
inline saved_match::board_layout lastCheckerOut() {
    return layoutOf({{0, OWNER_USER, 1}, {26, OWNER_USER, 14}, {12, OWNER_RIVAL, 15}});
}

// The user waits on his hit track in front of the computer's closed board,
// far behind in the race.
inline saved_match::board_layout userClosedOut() {
    return layoutOf({{24, OWNER_USER, 1},
                     {12, OWNER_USER, 14},
                     {17, OWNER_RIVAL, 3},
                     {18, OWNER_RIVAL, 2},
                     {19, OWNER_RIVAL, 2},
                     {20, OWNER_RIVAL, 2},
                     {21, OWNER_RIVAL, 2},
                     {22, OWNER_RIVAL, 2},
                     {23, OWNER_RIVAL, 2}});
}

// The user waits on his hit track; the computer holds five of the six entry
// points and has a blot on the sixth (the user's 1-point entry, place 23).
// The user is far behind in the race, so the computer wants to double.
inline saved_match::board_layout userOnTheBarBehindFivePoints() {
    return layoutOf({{24, OWNER_USER, 1},
                     {12, OWNER_USER, 14},
                     {18, OWNER_RIVAL, 2},
                     {19, OWNER_RIVAL, 2},
                     {20, OWNER_RIVAL, 2},
                     {21, OWNER_RIVAL, 2},
                     {22, OWNER_RIVAL, 2},
                     {23, OWNER_RIVAL, 1},
                     {0, OWNER_RIVAL, 4}});
}

}  // namespace positions
