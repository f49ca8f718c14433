#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/room_data.h"

// Which rooms a player may enter and with what bet: the menu's first
// selected card, the play-now shortcut and the bet selection's range. No
// nodes here.
namespace room_choice {

// The menu has room cards for this many rooms; rooms beyond them in the list
// are not offered.
inline constexpr std::size_t kMaxMenuRooms = 4;

// The rooms the menu offers: the first MAX_MENU_ROOMS of the list.
std::vector<model::room_data> menu_rooms(std::vector<model::room_data> rooms);

// The card shown first: the last room of the list walked in order while the
// player's level and credits both reach the room's requirement and minimum
// bet; room 0 when the first room already fails (or there is none).
int initial_room_index(const std::vector<model::room_data>& rooms, int level,
                       std::uint32_t credits);

// What play-now spends: a tenth of the credits, or 100 below 1000 credits.
std::uint32_t play_now_budget(std::uint32_t credits);

struct play_now_pick {
    int room_index = 0;
    std::uint32_t bet = 0;
};

// The room and bet of play-now: the last room walked while the level reaches
// its requirement and the budget its minimum bet, at the budget capped by the
// room's maximum bet. When not even the first room fits the budget, the first
// room at its minimum bet if the credits pay for that; nothing when they do
// not (or there are no rooms), and the player is told that the credits do not
// suffice.
std::optional<play_now_pick> play_now(const std::vector<model::room_data>& rooms, int level,
                                      std::uint32_t credits);

// The bet selection's range: from the room's minimum to the smaller of its
// maximum and the credits, never below the minimum.
std::uint32_t max_bet(const model::room_data& room, std::uint32_t credits);
// The bet at a slider position of percent (clamped to 0..100) in that range.
std::uint32_t bet_for_percent(std::uint32_t minBet, std::uint32_t maxBet, int percent);

}  // namespace room_choice
