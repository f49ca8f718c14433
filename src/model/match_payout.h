#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/level_info.h"
#include "model/market_object.h"
#include "model/room_data.h"
#include "model/round_result.h"

namespace model {

// What the level bar shows after a part of the match's experience: the
// standing reached and the experience that part added.
struct experience_step {
    level_info standing;
    int gain = 0;
};

// Everything a finished match has earned, as granted by pay_match.
struct match_payout {
    // The credits a won match adds; 0 for a lost one (its bet was taken when
    // it started).
    std::uint64_t winnings = 0;
    // The lost rounds, applied together: their summed gain and the standing
    // after the last of them. Empty when the user won every round.
    std::optional<experience_step> lost_rounds;
    // The won rounds in play order, one step each.
    std::vector<experience_step> won_rounds;
    // The profile's level once every round is counted.
    int level_reached = 1;
    // Whether the credits left cover the stored bet of the next match.
    bool next_match_affordable = false;
    // The market items the level reached has made available, then the gifts
    // of the room it opened.
    std::vector<market_object> unlocked;
};

// Whether the round (a BOARD_STATE) went to the user.
bool user_won_round(int state);

// A won match pays twice the bet; a bet beyond any balance pays the most a
// credit change can carry.
std::uint64_t match_winnings(std::uint64_t bet);

// The average cube factor (doubling exponent + 1) of the rounds; 1 without
// rounds.
float average_doubling(const std::vector<round_result>& results);

// In list order, the first room whose entry level lies above level_before
// and at most level_reached; null when the climb opened none. Only that
// room gives its gifts, however many levels one match climbs.
const room_data* first_room_opened(const std::vector<room_data>& rooms, int level_before,
                                   int level_reached);

// Grants a finished match to the player's documents: the winnings of a won
// match, every round's experience (the lost rounds first, then the won ones
// in play order), the market's newly available items and the gifts of the
// room the climb from level_before opened. Each record is saved as it
// changes, so nothing here is granted twice or lost when the screen that
// shows it goes at once.
match_payout pay_match(bool won, std::uint64_t bet, const std::vector<round_result>& results,
                       int level_before);

}  // namespace model
