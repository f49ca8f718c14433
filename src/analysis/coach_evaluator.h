#pragma once

#include <memory>
#include <string>

#include "rules/evaluator.h"

namespace analysis {

// The coach's own copy of the network the opponent plays on, read from
// `networkPath`; the built-in evaluation when it cannot be read.
std::unique_ptr<Evaluator> coachEvaluator(const std::string& networkPath);

}  // namespace analysis
