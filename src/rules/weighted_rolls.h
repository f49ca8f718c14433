#pragma once

#include <vector>

#include "rules/board_position.h"

// The 21 distinct rolls of two dice, each with its chance: 1/36 for a
// double, 2/36 for the others; lowest first (1-1, 1-2, ... 6-6).
struct WeightedRoll {
    BoardPosition::Dice dice;
    float weight;
    // How many of the 36 throws of two dice give the roll, for sums that
    // must come to exactly one.
    int throws;
};

const std::vector<WeightedRoll>& allRolls();
