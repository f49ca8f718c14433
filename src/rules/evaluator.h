#pragma once

#include <array>
#include <span>

#include "rules/network_input_key.h"

// The five outcome chances of a position for the rival, each joint (a gammon
// win counts as a win too): winning, winning a gammon, winning a backgammon,
// losing a gammon, losing a backgammon.
using Chances = std::array<float, 5>;

// The rival's cubeless money equity of the chances, -3..3.
inline float moneyEquity(const Chances& p) {
    return 2.0f * p[0] - 1.0f + p[1] + p[2] - p[3] - p[4];
}

// The same chances seen from the user: wins and losses change sides.
inline Chances chancesForUser(const Chances& p) {
    return {1.0f - p[0], p[3], p[4], p[1], p[2]};
}

// What an evaluator says of one position.
struct Evaluation {
    // The position's value for the rival, 0..1 (for the shipped network
    // (equity + 3) / 6): what the levels' policies compare. Not a number
    // when the evaluation failed (a network that overflows).
    float value = 0.0f;
    // The outcome chances; an evaluator that rates by value alone reports
    // the value as the chance of winning and no gammons.
    Chances chances{};
};

// Rates positions: the shipped network, the built-in fallback, or any other
// judge of a position. A batch lets an implementation share its work
// between positions; the answers never depend on the batch.
class Evaluator {
  public:
    virtual ~Evaluator() = default;
    // One evaluation per position, each with the side on roll its key holds;
    // `out` has the size of `positions`.
    virtual void evaluate(std::span<const NetworkInputKey> positions,
                          std::span<Evaluation> out) = 0;

    Evaluation evaluateOne(const NetworkInputKey& position) {
        Evaluation result;
        evaluate({&position, 1}, {&result, 1});
        return result;
    }
};
