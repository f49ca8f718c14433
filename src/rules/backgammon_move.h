#pragma once

#include <array>
#include <vector>

#include "table/board_geometry.h"

// One complete move of a turn: up to four steps, each
// {source, target, die code, hit flag}. Sources and targets are points, BAR
// and REMOVED, for either side.
class BackgammonMove {
  public:
    static constexpr int BAR = table::geometry::kBarPlace;
    static constexpr int REMOVED = table::geometry::kRemovedPlace;
    static constexpr int HIT = 1;
    static constexpr int NOHIT = 2;

    using Step = std::array<int, 4>;

    void appendMove(const Step& step) { steps.push_back(step); }
    bool isEmpty() const { return steps.empty(); }
    bool operator==(const BackgammonMove&) const = default;

    std::vector<Step> steps;
};

// The hit record of takeAction: one entry per step position, 1 where it hit.
using HitRecord = std::array<int, 4>;
