#include "model/win_rate.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// The normal quantile of a two-sided 95 % interval.
constexpr double kZ95 = 1.959963984540054;

}  // namespace

win_rate rate_of(int won, int played) {
    win_rate rate;
    rate.played = std::max(played, 0);
    rate.won = std::clamp(won, 0, rate.played);
    if (rate.played == 0) return rate;
    const double n = rate.played;
    const double p = rate.won / n;
    rate.share = p;
    if (rate.played < kGamesForInterval) return rate;
    // Wilson's interval stays inside 0..1 and is sound near 0 % and 100 %.
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    rate.low = std::max(0.0, centre - half);
    rate.high = std::min(1.0, centre + half);
    return rate;
}

}  // namespace model
