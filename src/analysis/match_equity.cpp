#include "analysis/match_equity.h"

#include <algorithm>

namespace analysis {

namespace {

int clampAway(int away) {
    return std::min(away, MatchEquityTable::kMaxAway);
}

}  // namespace

MatchEquityTable::MatchEquityTable(double gammonRate) : gammonRate_(gammonRate) {
    const double g = gammonRate_;
    // The leader, one away, after the Crawford game: the trailer doubles at
    // once, so each game is worth two points, or four with a gammon. 1-away
    // against 1-away is a single game for the match.
    const auto post = [this](int away) { return away <= 0 ? 0.0 : post_[away]; };
    post_[1] = 0.5;
    for (int b = 2; b <= kMaxAway; ++b) {
        const double take = 0.5 + 0.5 * ((1.0 - g) * post(b - 2) + g * post(b - 4));
        const double drop = post(b - 1);
        post_[b] = std::max(take, drop);
    }
    // The Crawford game: no cube; the leader wins the match with any win.
    crawford_[1] = 0.5;
    for (int b = 2; b <= kMaxAway; ++b) {
        crawford_[b] = 0.5 + 0.5 * ((1.0 - g) * post(b - 1) + g * post(b - 2));
    }
    // Before the Crawford game, by increasing total of points still needed,
    // so every score a game leads to is known when it is needed.
    for (int total = 4; total <= 2 * kMaxAway; ++total) {
        for (int a = std::max(2, total - kMaxAway); a <= std::min(kMaxAway, total - 2); ++a) {
            const int b = total - a;
            const auto chance = [this](int x, int y) { return winningChance(x, y, false); };
            const double win = (1.0 - g) * chance(a - 1, b) + g * chance(a - 2, b);
            const double loss = (1.0 - g) * chance(a, b - 1) + g * chance(a, b - 2);
            pre_[a][b] = 0.5 * (win + loss);
        }
    }
}

const MatchEquityTable& MatchEquityTable::standard() {
    static const MatchEquityTable table;
    return table;
}

double MatchEquityTable::winningChance(int away, int opponentAway, bool crawfordPlayed) const {
    if (away <= 0) {
        return 1.0;
    }
    if (opponentAway <= 0) {
        return 0.0;
    }
    away = clampAway(away);
    opponentAway = clampAway(opponentAway);
    if (away == 1 && opponentAway == 1) {
        return 0.5;
    }
    if (away == 1) {
        return crawfordPlayed ? postCrawford(opponentAway) : crawford(opponentAway);
    }
    if (opponentAway == 1) {
        return 1.0 - winningChance(opponentAway, away, crawfordPlayed);
    }
    return preCrawford(away, opponentAway);
}

double MatchEquityTable::preCrawford(int away, int opponentAway) const {
    return pre_[static_cast<std::size_t>(clampAway(away))]
               [static_cast<std::size_t>(clampAway(opponentAway))];
}

double MatchEquityTable::crawford(int opponentAway) const {
    return crawford_[static_cast<std::size_t>(clampAway(opponentAway))];
}

double MatchEquityTable::postCrawford(int opponentAway) const {
    return post_[static_cast<std::size_t>(clampAway(opponentAway))];
}

}  // namespace analysis
