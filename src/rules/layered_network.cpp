/*
 * Runs a FANN network over a position's inputs without calling FANN's own run. LayeredNetwork::of
 * lets a file's contents through only when handled finds the plain fully connected shape, and run
 * relies on that shape instead of looking at connection sources again. The constructor works out
 * where each neuron's weights start; run then computes the first layer after the inputs from the
 * non-zero inputs alone and the later layers in full.
 */
#include "rules/layered_network.h"

#include <floatfann.h>

#include <cmath>
#include <utility>

namespace {

bool supported(unsigned function) {
    return function == FANN_LINEAR || function == FANN_SIGMOID ||
           function == FANN_SIGMOID_SYMMETRIC;
}

// FANN's neuron: the steepness times the sum, clipped as FANN clips it,
// through the activation function.
float activate(const NetworkFileContents::Neuron& neuron, float sum) {
    const float steepness = neuron.activationSteepness;
    float scaled = steepness * sum;
    // The limit applies to the sum after the steepness is multiplied in: a steepness of 0.5 clips
    // at 300, not 150. It holds for linear neurons too.
    const float maxSum = 150.0f / steepness;
    if (scaled > maxSum) {
        scaled = maxSum;
    } else if (scaled < -maxSum) {
        scaled = -maxSum;
    }
    switch (neuron.activationFunction) {
        case FANN_SIGMOID:
            return 1.0f / (1.0f + std::exp(-2.0f * scaled));
        case FANN_SIGMOID_SYMMETRIC:
            return std::tanh(scaled);
        default:
            return scaled;
    }
}

// Every neuron past the first layer is of a supported kind and takes each
// neuron of the layer before, its bias included, in order: what FANN's own
// run assumes of a fully connected layered network.
bool handled(const NetworkFileContents& c) {
    if (c.networkType != 0 || c.layerSizes.size() < 2 ||
        c.layerSizes.front() != static_cast<unsigned>(kNetworkInputCount) + 1) {
        return false;
    }
    std::size_t neuron = 0;
    std::size_t connection = 0;
    unsigned layerFirst = 0;
    for (std::size_t layer = 0; layer < c.layerSizes.size(); ++layer) {
        // Sizes count the bias neuron: with layers of 295, 6 and 2, the third starts at neuron 301
        // and its sources must begin at 301 - 6 = 295.
        const unsigned previousFirst = layer > 0 ? layerFirst - c.layerSizes[layer - 1] : 0;
        const unsigned previous = layer > 0 ? c.layerSizes[layer - 1] : 0;
        for (unsigned i = 0; i < c.layerSizes[layer]; ++i, ++neuron) {
            const NetworkFileContents::Neuron& n = c.neurons[neuron];
            const bool bias = i + 1 == c.layerSizes[layer];
            if (layer == 0 || bias) {
                continue;
            }
            if (!supported(n.activationFunction) || n.inputs != previous) {
                return false;
            }
            for (unsigned k = 0; k < previous; ++k, ++connection) {
                // run pairs the k-th weight with the k-th value of the layer before, so the
                // sources have to be in this order.
                if (c.sources[connection] != previousFirst + k) {
                    return false;
                }
            }
        }
        layerFirst += c.layerSizes[layer];
    }
    return true;
}

}  // namespace

std::optional<LayeredNetwork> LayeredNetwork::of(NetworkFileContents contents) {
    if (!handled(contents)) {
        return std::nullopt;
    }
    return LayeredNetwork(std::move(contents));
}

LayeredNetwork::LayeredNetwork(NetworkFileContents contents)
    : layerSizes_(std::move(contents.layerSizes)),
      neurons_(std::move(contents.neurons)),
      weights_(std::move(contents.weights)) {
    // A running total of the input counts: neurons with 0, 0, 3 and 3 inputs start at weights 0,
    // 0, 0 and 3.
    unsigned next = 0;
    for (const auto& neuron : neurons_) {
        firstWeight_.push_back(next);
        next += neuron.inputs;
    }
    const std::size_t layers = layerSizes_.size();
    // Six and two include the bias: five units, then one output, whose neuron is the last but one.
    outputsChances_ = layers == 4 && layerSizes_[2] == 6 && layerSizes_[3] == 2 &&
                      neurons_[neurons_.size() - 2].activationFunction == FANN_LINEAR;
}

LayeredNetwork::Result LayeredNetwork::run(const NetworkInputs& inputs) const {
    // The inputs that are set; the bias unit's weight is added on its own.
    unsigned active[kNetworkInputCount];
    unsigned activeCount = 0;
    for (unsigned i = 0; i < static_cast<unsigned>(kNetworkInputCount); ++i) {
        if (inputs[i] != 0.0f) {
            active[activeCount++] = i;
        }
    }
    // Kept per thread, so repeated calls reuse the memory and threads do not share it.
    thread_local std::vector<float> values;
    thread_local std::vector<float> next;

    Result result;
    std::size_t first = layerSizes_[0];
    values.resize(layerSizes_[1]);
    for (unsigned j = 0; j + 1 < layerSizes_[1]; ++j) {
        const float* w = weights_.data() + firstWeight_[first + j];
        float sum = w[kNetworkInputCount];
        for (unsigned a = 0; a < activeCount; ++a) {
            sum += w[active[a]] * inputs[active[a]];
        }
        values[j] = activate(neurons_[first + j], sum);
    }
    values.back() = 1.0f;
    first += layerSizes_[1];
    for (std::size_t layer = 2; layer < layerSizes_.size(); ++layer) {
        // Taken before the last layer is computed, because the swap below replaces these values.
        if (layer + 1 == layerSizes_.size() && outputsChances_) {
            result.chances = Chances{values[0], values[1], values[2], values[3], values[4]};
        }
        next.resize(layerSizes_[layer]);
        for (unsigned j = 0; j + 1 < layerSizes_[layer]; ++j) {
            const float* w = weights_.data() + firstWeight_[first + j];
            float sum = 0.0f;
            for (std::size_t i = 0; i < values.size(); ++i) {
                sum += w[i] * values[i];
            }
            next[j] = activate(neurons_[first + j], sum);
        }
        next.back() = 1.0f;
        values.swap(next);
        first += layerSizes_[layer];
    }
    // With only two layers the loop above does not run and values already holds the outputs.
    result.output = values.front();
    return result;
}
