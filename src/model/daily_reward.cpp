#include "model/daily_reward.h"

#include "model/convert.h"
#include "model/record_fields.h"
#include "model/user_info.h"
#include "platform/services/log.h"
#include "platform/services/user_default.h"

namespace model {

namespace {

constexpr const char* kStreakDocument = "daily_reward.json";
constexpr const char* kWeekDocument = "weekly_rewards.json";
const json::fields<daily_reward, 4> kFields{{
    {"first_reward_ts", &daily_reward::first_reward_ts},
    {"current_day", &daily_reward::current_day},
    {"reward_available", &daily_reward::reward_available},
    {"reward_claimed", &daily_reward::reward_claimed},
}};

// The day-seven gifts, handed out once each in this order.
struct day_seven_gift {
    const char* given_flag;
    int type;
    int asset_id;
};
constexpr day_seven_gift kGifts[] = {
    {"dice_8_claimed", KIND_DICE, 7},
    {"board_12_claimed", KIND_BOARD, 12},
    {"checker_23_claimed", KIND_CHECKER, 23},
};

// Daily credits grow with the player's wealth once it is large.
int credit_base(std::uint32_t credits) {
    return credits <= 91012 ? 250 : static_cast<int>(credits / 364);
}

// The week from the player's current credits and the gifts not yet given.
std::vector<market_object> build_week() {
    const int base = credit_base(user_info().credits);
    std::vector<market_object> week;
    for (int day = 1; day <= daily_reward::kDaysPerWeek; ++day) {
        week.emplace_back(KIND_CREDITS, day, day * base, 0);
    }
    auto& store = engine::UserDefault::getInstance();
    for (const day_seven_gift& gift : kGifts) {
        if (!store.getBoolForKey(gift.given_flag, false)) {
            week.back() = market_object(gift.type, gift.asset_id, 0, 0);
            break;
        }
    }
    return week;
}

void write_week(const std::vector<market_object>& week) {
    rapidjson::Document document(rapidjson::kArrayType);
    auto& allocator = document.GetAllocator();
    for (const market_object& reward : week) {
        rapidjson::Value entry(rapidjson::kObjectType);
        reward.save(entry, allocator);
        document.PushBack(entry, allocator);
    }
    json::write_document(kWeekDocument, document, true);
}

std::vector<market_object> read_week() {
    std::vector<market_object> week;
    const auto document = json::read_document(kWeekDocument, true, rapidjson::kArrayType);
    if (!document) {
        return week;
    }
    for (const rapidjson::Value& entry : document->GetArray()) {
        if (entry.IsObject()) {
            week.emplace_back(entry);
        }
    }
    return week;
}

}  // namespace

daily_reward::daily_reward() {
    const std::uint32_t now = convert::current_time();
    // A day outside the week comes only from a damaged document; it would
    // name no entry of the week list.
    if (!json::load_record(*this, kStreakDocument, kFields) || current_day < 0 ||
        current_day >= kDaysPerWeek) {
        start_streak(now);
        return;
    }
    const auto [start, end] = get_next_two_reward_times();
    // A missed window breaks the streak. So does a window more than a day
    // ahead, which no streak waits for: it comes from a clock set back or a
    // damaged document, and would otherwise hold the player off for as long.
    if (now > end || start > static_cast<std::int64_t>(now) + kDaySeconds) {
        start_streak(now);
    } else if (start <= now && now < end) {
        reward_available = true;
        reward_claimed = false;
        save();
    }
}

void daily_reward::start_streak(std::uint32_t now) {
    current_day = 0;
    first_reward_ts = now;
    reward_available = true;
    reward_claimed = false;
    update_rewards();
    save();
}

void daily_reward::save() const {
    json::save_record(*this, kStreakDocument, kFields);
}

void daily_reward::update_rewards() const {
    write_week(build_week());
}

std::vector<market_object> daily_reward::get_rewards() const {
    std::vector<market_object> week = read_week();
    if (week.size() != kDaysPerWeek) {
        // The rebuilt list is handed out as built, so the caller gets seven
        // entries even when it cannot be written.
        week = build_week();
        write_week(week);
    }
    return week;
}

void daily_reward::claim_reward() {
    if (!reward_available || reward_claimed) {
        return;
    }
    reward_available = false;
    reward_claimed = true;
    ++current_day;
    if (current_day >= kDaysPerWeek) {
        const market_object last_day = get_rewards().back();
        for (const day_seven_gift& gift : kGifts) {
            if (last_day.type == gift.type) {
                engine::UserDefault::getInstance().setBoolForKey(gift.given_flag, true);
            }
        }
        current_day = 0;
        reward_available = false;
        reward_claimed = false;
        first_reward_ts = convert::current_time() + kDaySeconds;
        update_rewards();
    }
    save();
}

std::pair<std::int64_t, std::int64_t> daily_reward::get_next_two_reward_times() const {
    const std::int64_t start = static_cast<std::int64_t>(first_reward_ts) +
                               static_cast<std::int64_t>(current_day) * kDaySeconds;
    return {start, start + kDaySeconds};
}

void daily_reward::print() const {
    engine::log("r_a %d r_c %d c_d %d, frts %lu", reward_available ? 1 : 0, reward_claimed ? 1 : 0,
                current_day, static_cast<unsigned long>(first_reward_ts));
}

}  // namespace model
