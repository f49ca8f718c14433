/*
 * Picks rooms and bets from a room list, a level and the credits. The first card and play-now
 * share one walk, last_passed(), and differ in the money compared: the full credits or the smaller
 * budget.
 */
#include "shell/room_choice.h"

#include <algorithm>

namespace room_choice {

namespace {

std::uint32_t amount(int value) {
    // A plain cast would turn -1 into 4294967295, a bet out of reach; negative amounts count as 0
    // instead.
    return value > 0 ? static_cast<std::uint32_t>(value) : 0;
}

// The index of the last room passed while the rooms are walked in order
// and `fits` holds; -1 when the first room already fails.
template <class Fits>
int last_passed(const std::vector<model::room_data>& rooms, Fits fits) {
    int passed = -1;
    // Stops at the first failure: if rooms 0 and 2 fit but room 1 does not, the result is 0.
    for (std::size_t i = 0; i < rooms.size() && fits(rooms[i]); ++i) {
        passed = static_cast<int>(i);
    }
    return passed;
}

}  // namespace

std::vector<model::room_data> menu_rooms(std::vector<model::room_data> rooms) {
    if (rooms.size() > kMaxMenuRooms) rooms.resize(kMaxMenuRooms);
    return rooms;
}

int initial_room_index(const std::vector<model::room_data>& rooms, int level,
                       std::uint32_t credits) {
    return std::max(0, last_passed(rooms, [&](const model::room_data& room) {
                        return level >= room.req_level && credits >= amount(room.min_bet);
                    }));
}

std::uint32_t play_now_budget(std::uint32_t credits) {
    // The two rules meet at the border: 999 and 1000 credits both give 100, and 5000 give 500.
    return credits < 1000 ? 100 : credits / 10;
}

std::optional<play_now_pick> play_now(const std::vector<model::room_data>& rooms, int level,
                                      std::uint32_t credits) {
    const std::uint32_t budget = play_now_budget(credits);
    const int passed = last_passed(rooms, [&](const model::room_data& room) {
        return level >= room.req_level && budget >= amount(room.min_bet);
    });
    if (passed >= 0) {
        const model::room_data& room = rooms[static_cast<std::size_t>(passed)];
        return play_now_pick{passed, std::min(budget, amount(room.max_bet))};
    }
    if (rooms.empty() || credits < amount(rooms.front().min_bet)) return std::nullopt;
    // With 900 credits the budget is 100; a first room with minimum 200 is still offered, at 200.
    return play_now_pick{0, amount(rooms.front().min_bet)};
}

std::uint32_t max_bet(const model::room_data& room, std::uint32_t credits) {
    return std::max(amount(room.min_bet), std::min(amount(room.max_bet), credits));
}

std::uint32_t bet_for_percent(std::uint32_t minBet, std::uint32_t maxBet, int percent) {
    if (maxBet <= minBet) return minBet;
    const auto share = static_cast<std::uint64_t>(std::clamp(percent, 0, 100));
    // The share is 64 bits wide because the range times 100 can exceed 32 bits. From 100 to 500 at
    // 50 percent: 100 + 400 * 50 / 100 = 300.
    return minBet + static_cast<std::uint32_t>((maxBet - minBet) * share / 100);
}

}  // namespace room_choice
