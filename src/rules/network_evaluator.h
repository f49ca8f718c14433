#pragma once

#include <memory>
#include <string>

#include "rules/evaluator.h"

// A trained network in FANN's floating-point text format as an evaluator.
// The file is checked before anything else reads it; a fully connected
// layered network is run from its own weights (LayeredNetwork), any other
// kind through FANN. The value is the network's first output; the chances
// are its five outcome units where the file has the trainer's layout, else
// the value as the chance of winning.
class NetworkEvaluator : public Evaluator {
  public:
    NetworkEvaluator();
    ~NetworkEvaluator() override;
    NetworkEvaluator(const NetworkEvaluator&) = delete;
    NetworkEvaluator& operator=(const NetworkEvaluator&) = delete;

    // Loads the file at `path` once it is well formed and has 294 inputs and
    // at least one output, releasing any network held before. On failure
    // nothing is held and the reason is logged.
    bool load(const std::string& path);
    bool loaded() const;

    // An unloaded evaluator rates every position as not a number.
    void evaluate(std::span<const NetworkInputKey> positions, std::span<Evaluation> out) override;

  private:
    struct Network;
    std::unique_ptr<Network> network_;
};
