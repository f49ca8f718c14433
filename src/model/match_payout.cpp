/*
 * Works out and grants what a finished match earns. pay_match credits the winnings, counts the
 * rounds on the same profile, and only then reads the level, which decides what is unlocked. The
 * profile reports experience through a listener, and those reports become the steps that the
 * payout carries.
 */
#include "model/match_payout.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "model/game_data.h"
#include "model/market_objects.h"
#include "model/user_assets.h"
#include "model/user_info.h"

namespace model {

bool user_won_round(int state) {
    return state == USER_WON_BACKGAMMON || state == USER_WON_GAMMON || state == USER_WON_SINGLE;
}

// Halving the limit before doubling keeps the result within a signed 64-bit value, so pay_match
// can cast it: the largest payout is 9223372036854775806.
std::uint64_t match_winnings(std::uint64_t bet) {
    return 2 * std::min<std::uint64_t>(bet, std::numeric_limits<std::int64_t>::max() / 2);
}

float average_doubling(const std::vector<round_result>& results) {
    if (results.empty()) return 1.0f;
    long long sum = 0;
    // The long long 1 widens the sum before adding. Exponents 0 and 2 count as 1 and 3 and average
    // 2.
    for (const round_result& round : results) sum += round.doubling_factor + 1LL;
    return static_cast<float>(static_cast<double>(sum) / static_cast<double>(results.size()));
}

// The result points into the given list, so that list must outlive it.
const room_data* first_room_opened(const std::vector<room_data>& rooms, int level_before,
                                   int level_reached) {
    const auto opened = std::find_if(rooms.begin(), rooms.end(), [&](const room_data& room) {
        return room.req_level > level_before && room.req_level <= level_reached;
    });
    return opened == rooms.end() ? nullptr : &*opened;
}

namespace {

// Counts every round on the profile, the lost ones first, and splits the
// steps the profile reports into the lost rounds' sum and the won rounds.
void count_rounds(user_info& profile, const std::vector<round_result>& results,
                  match_payout& payout) {
    std::vector<experience_step> steps;
    // The listener captures the local steps by reference, so it has to be removed before this
    // function returns.
    profile.level_listener = [&steps](level_info standing, int gain) {
        steps.push_back({standing, gain});
    };
    // Two passes put the lost rounds' steps at the front while keeping play order within each
    // group. The split below relies on one step being reported for each round.
    for (const bool wonRounds : {false, true}) {
        for (const round_result& round : results) {
            if (user_won_round(round.state) != wonRounds) continue;
            profile.user_finished_round(static_cast<BOARD_STATE>(round.state), round.room_factor,
                                        round.doubling_factor);
        }
    }
    profile.level_listener = nullptr;

    const auto lost = static_cast<std::size_t>(
        std::count_if(results.begin(), results.end(),
                      [](const round_result& r) { return !user_won_round(r.state); }));
    if (lost > 0) {
        // For rounds won, lost, lost, the steps arrive as lost, lost, won. With lost = 2, the
        // standing comes from steps[1], the gain is steps[0] plus steps[1], and the third step
        // goes to won_rounds.
        payout.lost_rounds = experience_step{steps[lost - 1].standing, 0};
        for (std::size_t i = 0; i < lost; ++i) payout.lost_rounds->gain += steps[i].gain;
    }
    payout.won_rounds.assign(steps.begin() + static_cast<std::ptrdiff_t>(lost), steps.end());
}

std::vector<market_object> grant_unlocks(int level_before, int level_reached) {
    // The market measures from its own last checked level; level_before matters only for the room.
    std::vector<market_object> unlocked = market_objects().update_newly_availables(level_reached);
    // Kept in a named variable because the room pointer below refers into it.
    const std::vector<room_data> rooms = room_data::get_rooms();
    if (const room_data* room = first_room_opened(rooms, level_before, level_reached)) {
        user_assets assets;
        for (const market_object& gift : room->get_gifts()) {
            assets.purchase_object(gift.type, gift.asset_id);
            unlocked.push_back(gift);
        }
    }
    return unlocked;
}

}  // namespace

match_payout pay_match(bool won, std::uint64_t bet, const std::vector<round_result>& results,
                       int level_before) {
    match_payout payout;
    user_info profile;
    if (won) {
        payout.winnings = match_winnings(bet);
        profile.update_credits(static_cast<std::int64_t>(payout.winnings));
    }
    count_rounds(profile, results, payout);
    // Read after the rounds are counted, since they can raise the level.
    payout.level_reached = profile.level;
    // The winnings are already in the balance at this point.
    payout.next_match_affordable = profile.credits >= game_data().bet;
    payout.unlocked = grant_unlocks(level_before, payout.level_reached);
    return payout;
}

}  // namespace model
