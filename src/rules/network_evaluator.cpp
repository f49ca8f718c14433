/*
 * Loads a network from a file and rates positions with it. load reads the text, has
 * readNetworkFile check it, and then keeps either a LayeredNetwork built from the parsed contents
 * or, when that gives none, a network FANN loads from the same path. evaluate turns each key into
 * inputs and runs whichever of the two is held; until a load has succeeded, the values are NaN.
 */
#include "rules/network_evaluator.h"

// The floating-point build of FANN; its C++ wrapper needs the C API declared
// first, so the two keep this order.
// clang-format off
#include <floatfann.h>
#include <fann_cpp.h>
// clang-format on

#include <cmath>
#include <optional>

#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "rules/layered_network.h"
#include "rules/network_file.h"

struct NetworkEvaluator::Network {
    std::optional<LayeredNetwork> layered;
    FANN::neural_net fann;
};

namespace {

// A network FANN runs: loaded by FANN from the checked file.
bool loadThroughFann(FANN::neural_net& network, const std::string& path) {
    if (!network.create_from_file(path)) {
        engine::log("network %s rejected: FANN could not load it", path.c_str());
        return false;
    }
    const unsigned inputs = network.get_num_input();
    const unsigned outputs = network.get_num_output();
    if (inputs != static_cast<unsigned>(kNetworkInputCount) || outputs < 1) {
        engine::log("network %s rejected: %u inputs and %u outputs, expected %d and at least 1",
                    path.c_str(), inputs, outputs, kNetworkInputCount);
        network.destroy();
        return false;
    }
    return true;
}

}  // namespace

NetworkEvaluator::NetworkEvaluator() = default;
// Defined here, where Network is complete, since the unique_ptr needs the full type to delete it.
NetworkEvaluator::~NetworkEvaluator() = default;

bool NetworkEvaluator::load(const std::string& path) {
    // Released before the new file is read, so a failed load leaves nothing held rather than the
    // former network.
    network_.reset();
    NetworkFileContents contents;
    const std::string problem = readNetworkFile(engine::FileUtils::readWholeFile(path), contents);
    if (!problem.empty()) {
        engine::log("network %s rejected: %s", path.c_str(), problem.c_str());
        return false;
    }
    auto network = std::make_unique<Network>();
    // The parsed contents are moved away here; the FANN fallback does not need them, as it reads
    // the file again by path.
    network->layered = LayeredNetwork::of(std::move(contents));
    if (!network->layered && !loadThroughFann(network->fann, path)) {
        return false;
    }
    network_ = std::move(network);
    return true;
}

bool NetworkEvaluator::loaded() const {
    return network_ != nullptr;
}

// out must have at least as many entries as positions, and result i belongs to key i. One input
// buffer serves the whole loop because encodePosition overwrites every unit.
void NetworkEvaluator::evaluate(std::span<const NetworkInputKey> positions,
                                std::span<Evaluation> out) {
    NetworkInputs inputs;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Evaluation& result = out[i];
        if (network_ == nullptr) {
            result = {NAN, {}};
            continue;
        }
        encodePosition(positions[i], inputs);
        if (network_->layered) {
            const LayeredNetwork::Result run = network_->layered->run(inputs);
            result.value = run.output;
            result.chances = run.chances.value_or(Chances{run.output, 0.0f, 0.0f, 0.0f, 0.0f});
        } else {
            const fann_type* outputs = network_->fann.run(inputs.data());
            result.value = outputs != nullptr ? outputs[0] : NAN;
            result.chances = {result.value, 0.0f, 0.0f, 0.0f, 0.0f};
        }
    }
}
