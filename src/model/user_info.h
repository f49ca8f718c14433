#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/level_info.h"
#include "table/board_state.h"

namespace model {

// The player's profile: credits, avatar, name, level and experience, kept in
// "user_info.json". Screens build a fresh instance whenever they need one.
class user_info {
  public:
    static constexpr std::uint32_t kStartingCredits = 1000;
    // No credit change ever leaves the player with less.
    static constexpr std::uint32_t kCreditFloor = 100;
    // The name of a player who never chose one.
    static constexpr const char* kDefaultName = "Player";

    // Loads the document; without one the defaults stand and nothing is
    // written until the first change.
    user_info();

    void save() const;

    // "avatars/N.png" with N = avatar + 1.
    std::string avatar_name() const;
    model::level_info level_info() const;

    // Applies a signed change, keeps the balance at the floor or above, tells
    // credits_listener and saves.
    void update_credits(std::int64_t delta);
    // Adds the experience of one finished round: the outcome's points times
    // the room factor times (cube exponent + 1); recomputes the level, tells
    // level_listener the new standing and the gain, and saves.
    void user_finished_round(BOARD_STATE state, float room_factor, int doubling_exponent);

    int avatar = 0;
    std::string name = kDefaultName;
    int level = 1;
    std::uint32_t total_exp = 0;
    std::uint32_t credits = kStartingCredits;

    // A screen that sets a listener clears it before it goes away, or lets the
    // record die first.
    std::function<void(model::level_info, int)> level_listener;
    std::function<void(unsigned long)> credits_listener;
};

}  // namespace model
