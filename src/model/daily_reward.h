#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/market_object.h"

namespace model {

// The seven-day reward streak, kept in "daily_reward.json", and the week's
// reward list, kept in "weekly_rewards.json". The reward of current_day can
// be collected during its window: one day long, starting current_day days
// after first_reward_ts. Missing a window restarts the streak.
class daily_reward {
  public:
    static constexpr std::uint32_t kDaySeconds = 86400;
    static constexpr int kDaysPerWeek = 7;

    // Loads the streak and brings it up to date with the clock: a missed
    // window (or a time stamp no streak can have) starts a new streak with
    // day 1 open, an open window marks the reward available.
    daily_reward();

    void save() const;

    // Writes the week list from the player's current credits and the gifts
    // not yet handed out.
    void update_rewards() const;
    // The week list, seven entries in day order; a lost or damaged list is
    // rebuilt first.
    std::vector<market_object> get_rewards() const;
    // Marks the open reward collected and moves the streak on. It grants
    // nothing: the caller hands out the reward.
    void claim_reward();
    // Start and end, in epoch seconds, of the window of current_day.
    std::pair<std::int64_t, std::int64_t> get_next_two_reward_times() const;
    void print() const;

    int current_day = 0;
    std::uint32_t first_reward_ts = 0;
    bool reward_available = false;
    bool reward_claimed = false;

  private:
    void start_streak(std::uint32_t now);
};

}  // namespace model
