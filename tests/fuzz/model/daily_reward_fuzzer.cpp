#include <climits>

#include "fuzz_support.h"
#include "model/daily_reward.h"
#include "model/reminder_scheduler.h"

namespace {

// Every reminder must lie ahead, and no further than the end of the window
// after the next one.
class CheckingScheduler : public model::reminder_scheduler {
  public:
    void show(const std::string&, int delay_seconds, int) override {
        model_fuzzing::require(delay_seconds >= 100 && delay_seconds <= 2 * 86400);
    }
    void cancel(int) override {}
};

}  // namespace

// The streak document; the first byte chooses whether a week list is kept
// beside it, so the fuzzer also meets streaks whose list is lost.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    static CheckingScheduler scheduler;
    model::reminder_scheduler::install(&scheduler);
    if (size > 0 && data[0] % 2 == 0) {
        readwritefile::removeFile("weekly_rewards.json");
    }
    store("daily_reward.json", data, size, true);
    model::daily_reward reward;
    require(reward.current_day >= 0 && reward.current_day < model::daily_reward::kDaysPerWeek);
    const auto [start, end] = reward.get_next_two_reward_times();
    require(start <= static_cast<std::int64_t>(kNow) + model::daily_reward::kDaySeconds &&
            end >= kNow);
    require(reward.get_rewards().size() == model::daily_reward::kDaysPerWeek);
    reward.claim_reward();
    convert::set_notifications();
    return 0;
}
