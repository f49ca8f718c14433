#pragma once

#include <string>
#include <string_view>
#include <vector>

// The contents of a FANN floating-point network file ("FANN_FLO_2.1"), read
// and checked in one pass. FANN's own loader trusts its input: layer sizes
// decide how much it allocates and connection numbers index its neuron array
// unchecked, so a damaged or hostile file could exhaust memory or corrupt
// it. Numbers are read as FANN reads them (correctly rounded to float), so
// the weights are FANN's to the last bit.
struct NetworkFileContents {
    struct Neuron {
        unsigned inputs = 0;
        unsigned activationFunction = 0;  // FANN's numbering
        float activationSteepness = 0.0f;
    };
    unsigned networkType = 0;  // 0 layered, 1 shortcut
    // Neurons per layer, each layer's bias neuron included.
    std::vector<unsigned> layerSizes;
    // Every neuron of every layer, in order.
    std::vector<Neuron> neurons;
    // Every connection, neuron after neuron: the neuron it comes from and its weight.
    std::vector<unsigned> sources;
    std::vector<float> weights;
};

// Reads `text` into `contents`; returns "" for a well-formed file, else a
// short reason fit for the log (`contents` is then unspecified).
std::string readNetworkFile(std::string_view text, NetworkFileContents& contents);

// The same check with the contents dropped.
std::string networkFileProblem(std::string_view text);
