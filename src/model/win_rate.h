#pragma once

#include <optional>

// The share of games won, with how far a player can trust it.
namespace model {

struct win_rate {
    int won = 0;
    int played = 0;
    // The share won, 0..1 (0 without games).
    double share = 0;
    // The 95 % Wilson score interval, once there are enough games for it to
    // mean something.
    std::optional<double> low;
    std::optional<double> high;
};

// Games below which no interval is given.
inline constexpr int kGamesForInterval = 20;

// Counts out of range (negative, more won than played) are clamped first.
win_rate rate_of(int won, int played);

}  // namespace model
