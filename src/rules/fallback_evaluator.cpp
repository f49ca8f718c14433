#include "rules/fallback_evaluator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "table/board_geometry.h"

namespace {

// Weights in "points of advantage"; the sum is squashed to 0..1 at the end.
constexpr float kPerPip = 0.06f;
constexpr float kOnRollPips = 8.0f;
constexpr float kMadePoint = 0.3f;
constexpr float kMadeHomePoint = 0.3f;
constexpr float kPrimeStep = 0.4f;
constexpr float kOpponentOnBar = 0.6f;
constexpr float kDirectShot = 1.0f;
constexpr float kIndirectShot = 0.4f;
constexpr float kShotOnRollFactor = 0.5f;
constexpr float kSquash = 0.4f;

// The table from one side's view: its checkers on its own points numbered
// 1..24 in its direction of travel (1 the last before bearing off), and the
// opponent's checkers on the same points.
struct SideView {
    std::array<int, 25> own{};       // own[1..24]
    std::array<int, 25> opponent{};  // opponent[1..24], same numbering
    int ownBar = 0;
    int opponentBar = 0;
    int pips = 0;
};

SideView viewOf(const NetworkInputKey& position, int side) {
    SideView view;
    for (int point = 0; point < table::geometry::kPointCount; ++point) {
        const auto ownNumber =
            static_cast<std::size_t>(table::geometry::bear_off_distance(side, point));
        const int own = position.checkersOn(side, point);
        view.own[ownNumber] = own;
        view.opponent[ownNumber] = position.checkersOn(1 - side, point);
        view.pips += own * static_cast<int>(ownNumber);
    }
    view.ownBar = position.onBar(side);
    view.opponentBar = position.onBar(1 - side);
    view.pips += (table::geometry::kPointCount + 1) * view.ownBar;
    return view;
}

// No checker anywhere: the key of a position never loaded.
bool emptyTable(const NetworkInputKey& position) {
    for (int side = 0; side < 2; ++side) {
        if (position.onBar(side) > 0 || position.borneOff(side) > 0) {
            return false;
        }
        for (int point = 0; point < table::geometry::kPointCount; ++point) {
            if (position.checkersOn(side, point) > 0) {
                return false;
            }
        }
    }
    return true;
}

// The structural strength of one side: made points, home points, its
// longest prime and the opponent's checkers it holds on the bar, less the
// risk of its blots being hit.
float structure(const SideView& view, bool onRoll) {
    float score = kOpponentOnBar * static_cast<float>(view.opponentBar);
    int run = 0;
    int longest = 0;
    for (int p = 1; p <= 24; ++p) {
        const bool made = view.own[static_cast<std::size_t>(p)] >= 2;
        if (made) {
            score += kMadePoint + (p <= 6 ? kMadeHomePoint : 0.0f);
        }
        run = made ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    score += kPrimeStep * static_cast<float>(std::max(longest - 1, 0));

    // The opponent travels towards higher numbers of this side's view: a
    // checker on q shoots at a blot on p > q from p - q away, and a checker
    // on its bar enters on points 1..6, so from p away.
    const float shotFactor = onRoll ? kShotOnRollFactor : 1.0f;
    for (int p = 1; p <= 24; ++p) {
        if (view.own[static_cast<std::size_t>(p)] != 1) {
            continue;
        }
        int nearest = 99;
        if (view.opponentBar > 0) {
            nearest = p;
        }
        for (int q = 1; q < p; ++q) {
            if (view.opponent[static_cast<std::size_t>(q)] > 0) {
                nearest = std::min(nearest, p - q);
            }
        }
        const float lost = 0.5f + static_cast<float>(25 - p) / 24.0f;
        if (nearest <= 6) {
            score -= shotFactor * kDirectShot * lost;
        } else if (nearest <= 12) {
            score -= shotFactor * kIndirectShot * lost;
        }
    }
    return score;
}

float fallbackRivalValue(const NetworkInputKey& position) {
    if (emptyTable(position)) {
        return 0.5f;
    }
    const int sideToMove = position.sideToMove();
    const SideView rival = viewOf(position, 1);
    const SideView user = viewOf(position, 0);
    const float rollBonus = sideToMove == 1 ? kOnRollPips : -kOnRollPips;
    const float race = kPerPip * (static_cast<float>(user.pips - rival.pips) + rollBonus);
    const float advantage =
        race + structure(rival, sideToMove == 1) - structure(user, sideToMove == 0);
    return 1.0f / (1.0f + std::exp(-kSquash * advantage));
}

}  // namespace

void FallbackEvaluator::evaluate(std::span<const NetworkInputKey> positions,
                                 std::span<Evaluation> out) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float value = fallbackRivalValue(positions[i]);
        out[i] = {value, {value, 0.0f, 0.0f, 0.0f, 0.0f}};
    }
}
