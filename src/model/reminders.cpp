#include <algorithm>
#include <limits>

#include "model/convert.h"
#include "model/daily_reward.h"
#include "model/reminder_scheduler.h"

namespace convert {

namespace {

// A reminder due this soon is left as it stands: the player is in the game
// right now.
constexpr std::int64_t kMinimumLead = 100;
// The second reminder warns this long before an open reward expires.
constexpr std::int64_t kExpiryWarning = 7200;

void reschedule(model::reminder_scheduler& scheduler, int tag, const char* text_key,
                std::int64_t due, std::int64_t now) {
    if (due < now + kMinimumLead) {
        return;
    }
    const auto delay = std::min<std::int64_t>(due - now, std::numeric_limits<int>::max());
    scheduler.cancel(tag);
    scheduler.show(text_key, static_cast<int>(delay), tag);
}

}  // namespace

void set_notifications() {
    const model::daily_reward streak;
    model::reminder_scheduler* scheduler = model::reminder_scheduler::installed();
    if (scheduler == nullptr) {
        return;
    }
    const std::int64_t now = current_time();
    const auto [start, end] = streak.get_next_two_reward_times();
    reschedule(*scheduler, 1, "NOTIFICATION_1", start, now);
    reschedule(*scheduler, 2, "NOTIFICATION_2", end - kExpiryWarning, now);
}

}  // namespace convert
