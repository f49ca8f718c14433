/*
 * Loads a network evaluator and, if that fails, discards it for the fallback, so the result is
 * never null.
 */
#include "analysis/coach_evaluator.h"

#include "rules/fallback_evaluator.h"
#include "rules/network_evaluator.h"

namespace analysis {

std::unique_ptr<Evaluator> coachEvaluator(const std::string& networkPath) {
    auto network = std::make_unique<NetworkEvaluator>();
    if (network->load(networkPath)) return network;
    return std::make_unique<FallbackEvaluator>();
}

}  // namespace analysis
