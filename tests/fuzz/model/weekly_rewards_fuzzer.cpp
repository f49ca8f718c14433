/*
 * Pairs a fixed daily reward with fuzzer bytes as the weekly rewards and claims the week's last
 * day.
 */
#include "fuzz_support.h"
#include "model/daily_reward.h"

namespace {

// Day seven of a week, open now, so that collecting completes the week.
const std::string kLastDayOpen =
    "{\"first_reward_ts\": 1699481600, \"current_day\": 6, \"reward_available\": true, "
    "\"reward_claimed\": false}";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    workspace();
    FileOperation::writeToFile("daily_reward.json", kLastDayOpen, true);
    store("weekly_rewards.json", data, size, true);
    model::daily_reward reward;
    require(reward.reward_available && reward.current_day == 6);
    // Damaged weekly rewards must still come out as one for each day.
    require(reward.get_rewards().size() == model::daily_reward::kDaysPerWeek);
    reward.claim_reward();
    // Index 6 is the seventh day, so claiming wraps to 0.
    require(reward.current_day == 0);
    return 0;
}
