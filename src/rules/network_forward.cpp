#include "rules/network_forward.h"

#include <cmath>
#include <vector>

namespace {

// FANN's wrapper keeps its network structure to itself; a pointer to the
// member, formed through a derived class as the language allows, reads it.
struct NetworkStructure : FANN::neural_net {
    static struct fann* FANN::neural_net::*const handle;
};
struct fann* FANN::neural_net::*const NetworkStructure::handle = &NetworkStructure::ann;

unsigned neuronCount(const struct fann_layer& layer) {
    return static_cast<unsigned>(layer.last_neuron - layer.first_neuron);
}

bool supported(enum fann_activationfunc_enum function) {
    return function == FANN_LINEAR || function == FANN_SIGMOID ||
           function == FANN_SIGMOID_SYMMETRIC;
}

// FANN's neuron: the steepness times the sum, clipped as FANN clips it,
// through the activation function.
fann_type activate(const struct fann_neuron& neuron, fann_type sum) {
    const fann_type steepness = neuron.activation_steepness;
    fann_type scaled = steepness * sum;
    const fann_type maxSum = 150.0f / steepness;
    if (scaled > maxSum) {
        scaled = maxSum;
    } else if (scaled < -maxSum) {
        scaled = -maxSum;
    }
    switch (neuron.activation_function) {
        case FANN_SIGMOID:
            return 1.0f / (1.0f + std::exp(-2.0f * scaled));
        case FANN_SIGMOID_SYMMETRIC:
            return std::tanh(scaled);
        default:
            return scaled;
    }
}

// Every neuron of the layers past the first is of a supported kind and is
// connected to each neuron of the layer before, its bias included, in
// order: what FANN's own run assumes of such a network.
bool handled(const struct fann& ann) {
    if (ann.network_type != FANN_NETTYPE_LAYER || ann.connection_rate < 1.0f ||
        ann.last_layer - ann.first_layer < 2 ||
        neuronCount(*ann.first_layer) != AIAgent::kFeatureCount + 1) {
        return false;
    }
    for (const struct fann_layer* layer = ann.first_layer + 1; layer != ann.last_layer; ++layer) {
        const unsigned previous = neuronCount(layer[-1]);
        for (const struct fann_neuron* n = layer->first_neuron; n + 1 < layer->last_neuron; ++n) {
            if (!supported(n->activation_function) || n->last_con - n->first_con != previous ||
                n->last_con > ann.total_connections) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool runSkippingZeroInputs(FANN::neural_net& network, const fann_type* inputs, fann_type& output) {
    const struct fann* ann = network.*NetworkStructure::handle;
    if (ann == nullptr || !handled(*ann)) {
        return false;
    }
    // The inputs that are set; the bias unit's weight is added on its own.
    unsigned active[AIAgent::kFeatureCount];
    unsigned activeCount = 0;
    for (unsigned i = 0; i < AIAgent::kFeatureCount; ++i) {
        if (inputs[i] != 0.0f) {
            active[activeCount++] = i;
        }
    }
    thread_local std::vector<fann_type> values;
    thread_local std::vector<fann_type> next;

    const struct fann_layer* layer = ann->first_layer + 1;
    const struct fann_neuron* first = layer->first_neuron;
    values.resize(neuronCount(*layer));
    for (unsigned j = 0; j + 1 < neuronCount(*layer); ++j) {
        const fann_type* w = ann->weights + first[j].first_con;
        fann_type sum = w[AIAgent::kFeatureCount];
        for (unsigned a = 0; a < activeCount; ++a) {
            sum += w[active[a]] * inputs[active[a]];
        }
        values[j] = activate(first[j], sum);
    }
    values.back() = 1.0f;
    for (++layer; layer != ann->last_layer; ++layer) {
        first = layer->first_neuron;
        next.resize(neuronCount(*layer));
        for (unsigned j = 0; j + 1 < neuronCount(*layer); ++j) {
            const fann_type* w = ann->weights + first[j].first_con;
            fann_type sum = 0.0f;
            for (std::size_t i = 0; i < values.size(); ++i) {
                sum += w[i] * values[i];
            }
            next[j] = activate(first[j], sum);
        }
        next.back() = 1.0f;
        values.swap(next);
    }
    output = values.front();
    return true;
}
