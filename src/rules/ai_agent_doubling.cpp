/*
 * Decides whether the rival offers or accepts a double, from the two pip counts and the numbers of
 * checkers hit and borne off. Both decisions read the table through trackCounts() and change
 * nothing. A larger pip count means a side is further behind.
 */
#include "rules/ai_agent.h"
#include "table/board_container.h"

// The computer's cube decisions are fixed rules on the race and on the hit
// and collect tracks; the network is not asked.

namespace {

// The first two limits are in pips, the other four in checkers borne off.
constexpr long long kCommandingLead = 40;
constexpr long long kShortRace = 29;
constexpr int kLateBearOff = 6;
constexpr int kBearOffMargin = 4;
constexpr int kNearlyDone = 12;
constexpr int kEarlyBearOff = 3;

struct TrackCounts {
    int userOnBar;
    int rivalOnBar;
    int userOff;
    int rivalOff;
};

TrackCounts trackCounts(const table::board_container& table) {
    const auto hits = table.get_hit_map();
    const auto collected = table.get_collect_map();
    return {static_cast<int>(hits[OWNER_USER].size()), static_cast<int>(hits[OWNER_RIVAL].size()),
            static_cast<int>(collected[OWNER_USER].size()),
            static_cast<int>(collected[OWNER_RIVAL].size())};
}

}  // namespace

bool AIAgent::doesAgentWantDoubling(const table::board_container& table,
                                    const std::pair<int, int>& pips) const {
    // Wide integers: the pip counts come from the caller and must not overflow.
    const long long user = pips.first;
    const long long rival = pips.second;
    // The lead must exceed 40: 120 against 79 doubles at once, 120 against 80 still needs the bar
    // test below.
    if (user > rival + kCommandingLead) {
        return true;
    }
    const TrackCounts t = trackCounts(table);
    return user > rival && t.userOnBar > t.rivalOnBar;
}

bool AIAgent::doesAgentAcceptDoubling(const table::board_container& table,
                                      const std::pair<int, int>& pips) const {
    const long long user = pips.first;
    const long long rival = pips.second;
    const TrackCounts t = trackCounts(table);
    if (t.userOff >= 1 && t.rivalOff >= 1) {
        // With 8 off against 3 the double is refused, since 8 > 7; with 7 against 3 it is
        // accepted.
        if (t.userOff >= kLateBearOff && t.userOff > t.rivalOff + kBearOffMargin) {
            return false;
        }
        return t.userOff <= kNearlyDone || t.userOff <= t.rivalOff;
    }
    if (t.userOff >= 1) {
        return t.userOnBar >= 1 || t.userOff <= kEarlyBearOff;
    }
    // Also reached when only the rival has borne off. A user at 29 pips against 10 is refused,
    // since 29 < 50.
    if (user <= kShortRace && user < rival + kCommandingLead) {
        return false;
    }
    return t.userOnBar >= 1 || t.rivalOnBar == 0 || user > kShortRace;
}
