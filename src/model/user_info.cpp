/*
 * Keeps the player's record in step with its JSON document, with one field table driving both
 * loading and saving. A credit change or a finished round works out the new value within the
 * unsigned range, stores it, tells the listener if one is set and then saves. The level is derived
 * from the total experience; the stored one is a copy refreshed after each round.
 */
#include "model/user_info.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "model/convert.h"
#include "model/record_fields.h"
#include "model/unsigned_truncation.h"

namespace model {

namespace {

constexpr const char* kDocument = "user_info.json";
constexpr int kAvatarCount = 12;
const json::fields<user_info, 5> kFields{{
    {"credits", &user_info::credits},
    {"avatar", &user_info::avatar, json::bounds{0, kAvatarCount - 1}},
    {"name", &user_info::name},
    {"level", &user_info::level, json::bounds{1, kLevelCount}},
    {"total_exp", &user_info::total_exp},
}};

int outcome_points(BOARD_STATE state) {
    switch (state) {
        case USER_WON_BACKGAMMON:
            return 100;
        case USER_WON_GAMMON:
            return 60;
        case USER_WON_SINGLE:
            return 30;
        case RIVAL_WON_BACKGAMMON:
            return 0;
        case RIVAL_WON_GAMMON:
            return 1;
        case RIVAL_WON_SINGLE:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

user_info::user_info() {
    json::load_record(*this, kDocument, kFields);
}

void user_info::save() const {
    json::save_record(*this, kDocument, kFields);
}

std::string user_info::avatar_name() const {
    // An edited document may name an avatar that does not exist; show the first.
    const int index = avatar >= 0 && avatar < kAvatarCount ? avatar : 0;
    char path[32];
    std::snprintf(path, sizeof path, "avatars/%d.png", index + 1);
    return path;
}

model::level_info user_info::level_info() const {
    return convert::xp_to_level(total_exp);
}

void user_info::update_credits(std::int64_t delta) {
    const auto balance = static_cast<long long>(credits);
    long long updated = 0;
    // Tested before anything is added, so balance + delta below can neither turn negative nor
    // overflow.
    if (delta < -balance) {
        updated = kCreditFloor;
    } else {
        constexpr auto kMax = static_cast<long long>(std::numeric_limits<std::uint32_t>::max());
        // A gain beyond the unsigned range stops at its top instead of wrapping.
        updated = delta > kMax - balance ? kMax : balance + delta;
        // With 150 credits, a change of -100 gives 50, which is raised to 100.
        if (updated <= kCreditFloor) {
            updated = kCreditFloor;
        }
    }
    credits = static_cast<std::uint32_t>(updated);
    if (credits_listener) {
        credits_listener(credits);
    }
    save();
}

void user_info::user_finished_round(BOARD_STATE state, float room_factor, int doubling_exponent) {
    const std::uint32_t before = total_exp;
    // A gammon won with room factor 2 and cube exponent 1 gives 2 * 60 * (1 + 1) = 240. The 1LL
    // widens the sum, so even the largest exponent does not overflow.
    const float gained = room_factor * static_cast<float>(outcome_points(state)) *
                         static_cast<float>(doubling_exponent + 1LL);
    total_exp = truncate_to_uint32(static_cast<float>(total_exp) + gained);
    const model::level_info standing = level_info();
    if (level_listener) {
        // Measured between the stored totals, not taken from `gained`, so it shows what truncation
        // and the upper limit really left.
        const long long gain = static_cast<long long>(total_exp) - before;
        level_listener(standing,
                       static_cast<int>(std::clamp<long long>(gain, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max())));
    }
    // Set after the listener has run, which therefore reads the new level from its argument.
    level = standing.level;
    save();
}

}  // namespace model
