#pragma once

#include <optional>
#include <vector>

#include "rules/evaluator.h"
#include "rules/network_file.h"
#include "rules/position_encoding.h"

// A fully connected layered network of the position's 294 inputs, with the
// weights, activation functions and steepnesses of its FANN file, run the
// way FANN runs it but skipping the inputs that are zero: a position sets
// about a tenth of them, so the first layer, nearly all of the work, costs a
// tenth. Equal to FANN's result up to the rounding of the sums' order.
class LayeredNetwork {
  public:
    // The network of a file's contents, or nothing for a network of another
    // kind (shortcut or partial connections, activation functions other than
    // linear and sigmoid, another input count): FANN runs those itself.
    static std::optional<LayeredNetwork> of(NetworkFileContents contents);

    struct Result {
        float output = 0.0f;  // the first output
        // The five sigmoid units before a single linear output, the layout
        // the trainer writes: the outcome chances the output is made of.
        std::optional<Chances> chances;
    };
    Result run(const NetworkInputs& inputs) const;

    unsigned outputCount() const { return layerSizes_.back() - 1; }

  private:
    explicit LayeredNetwork(NetworkFileContents contents);

    std::vector<unsigned> layerSizes_;  // bias neurons included
    std::vector<NetworkFileContents::Neuron> neurons_;
    std::vector<unsigned> firstWeight_;  // per neuron
    std::vector<float> weights_;
    bool outputsChances_ = false;
};
