#pragma once

#include "rules/evaluator.h"

// The opponent's own judgement of a position when no network could be
// loaded: a small hand-weighted evaluation of pip counts, exposed blots,
// made points, primes and checkers on the bar. The value for the rival is
// in 0..1 (0.5 even), on the same scale as the network's output; it knows
// no gammons.
class FallbackEvaluator : public Evaluator {
  public:
    void evaluate(std::span<const NetworkInputKey> positions, std::span<Evaluation> out) override;
};
