#pragma once

#include <array>
#include <vector>

// One complete move of a turn: up to four steps, each
// {source, target, die code, hit flag}.
class BackgammonMove {
public:
    static constexpr int BAR = 25;
    static constexpr int REMOVED = 27;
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
