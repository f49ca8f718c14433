/*
 * Checks the project's own reader and evaluator of network files against the FANN library.
 * Networks with random weights are saved by FANN, then loaded from the same file by FANN and by
 * readNetworkFile with LayeredNetwork::of, and both answer the same game positions. Further tests
 * want other kinds of network turned down, compare the shipped file number by number, and tie its
 * output to its outcome chances.
 */
#include "rules/layered_network.h"

#include <floatfann.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "duel.h"
#include "platform/services/file_utils.h"
#include "pubeval.h"
#include "rules/ai_agent.h"
#include "rules/network_file.h"
#include "support/temp_dir.h"

namespace {

struct FannDeleter {
    void operator()(struct fann* ann) const { fann_destroy(ann); }
};
using FannHandle = std::unique_ptr<struct fann, FannDeleter>;

// A network with random weights, saved through FANN and loaded back by it.
FannHandle randomNetwork(const std::string& path, const std::vector<unsigned>& layers,
                         const std::vector<fann_activationfunc_enum>& functions, bool shortcut) {
    // The layer list includes the input layer and the function list starts after it, so functions
    // needs layers.size() - 1 entries. The result is null when FANN cannot create, save or reload
    // the network.
    struct fann* ann =
        shortcut ? fann_create_shortcut_array(static_cast<unsigned>(layers.size()), layers.data())
                 : fann_create_standard_array(static_cast<unsigned>(layers.size()), layers.data());
    if (ann == nullptr) {
        return nullptr;
    }
    for (std::size_t layer = 1; layer < layers.size(); ++layer) {
        fann_set_activation_function_layer(ann, functions[layer - 1], static_cast<int>(layer));
        // Steepness differs by layer, 0.75 for layer 1, 1.0 for layer 2 and 1.25 for layer 3, so
        // an evaluator that took it from the wrong layer would disagree with FANN.
        fann_set_activation_steepness_layer(ann, 0.5f + 0.25f * static_cast<float>(layer),
                                            static_cast<int>(layer));
    }
    fann_randomize_weights(ann, -0.3f, 0.3f);
    const bool saved = fann_save(ann, path.c_str()) == 0;
    // The saved network is returned in place of this one, so rounding in the text file affects
    // both sides of a later comparison alike.
    fann_destroy(ann);
    return saved ? FannHandle(fann_create_from_file(path.c_str())) : nullptr;
}

std::optional<LayeredNetwork> readLayered(const std::string& path) {
    NetworkFileContents contents;
    // An empty string means that the reader found no problem. A file it refuses and a network that
    // LayeredNetwork does not handle both end in nullopt.
    if (!readNetworkFile(engine::FileUtils::readWholeFile(path), contents).empty()) {
        return std::nullopt;
    }
    return LayeredNetwork::of(std::move(contents));
}

// Encodings of positions from a few games, the side to move alternating.
std::vector<NetworkInputs> realInputs() {
    std::vector<NetworkInputs> out;
    train::PubevalPicker a;
    train::PubevalPicker b;
    AIAgent agent;
    train::runDuel(a, b, 2, 11,
                   [&](const train::MoneyGame& game, const BoardPosition::Dice&, int side) {
                       encodePosition(networkInputKeyOf(game.rules(), side), out.emplace_back());
                   });
    return out;
}

TEST(LayeredNetwork, EqualsFannOnLayeredNetworksOfEveryHandledKind) {
    testing_support::TempWritableDir dir;
    const std::vector<NetworkInputs> inputs = realInputs();
    ASSERT_GT(inputs.size(), 50u);
    struct Case {
        std::vector<unsigned> layers;
        std::vector<fann_activationfunc_enum> functions;
    };
    const std::vector<Case> cases = {
        {{294, 1}, {FANN_LINEAR}},
        {{294, 12, 1}, {FANN_SIGMOID, FANN_SIGMOID}},
        {{294, 9, 5, 1}, {FANN_SIGMOID, FANN_SIGMOID, FANN_LINEAR}},
        {{294, 7, 3}, {FANN_SIGMOID_SYMMETRIC, FANN_LINEAR}},
    };
    for (const Case& c : cases) {
        const std::string path = dir.path() + "n.net";
        const FannHandle fann = randomNetwork(path, c.layers, c.functions, false);
        ASSERT_NE(fann, nullptr);
        const std::optional<LayeredNetwork> own = readLayered(path);
        ASSERT_TRUE(own.has_value());
        // Chances are expected just for the network with four layer sizes, 294-9-5-1, which has
        // five units before its output.
        EXPECT_EQ(own->run(inputs.front()).chances.has_value(), c.layers.size() == 4);
        // Copied, not bound by const reference, because fann_run takes a pointer to non-const
        // input.
        for (NetworkInputs x : inputs) {
            const float expected = fann_run(fann.get(), x.data())[0];
            const float fast = own->run(x).output;
            // The tolerance grows with the value, since linear outputs are not bounded: 1.5e-5
            // around an output of 0.5, 5e-5 around 4.
            ASSERT_NEAR(fast, expected, 1e-5f * (1.0f + std::abs(expected)));
        }
    }
}

TEST(LayeredNetwork, LeavesOtherNetworksToFann) {
    testing_support::TempWritableDir dir;
    const std::string path = dir.path() + "n.net";
    // FANN itself must load each file first, which shows that the refusal after it is due to the
    // kind of network and not to a broken file. The kinds are shortcut connections, a Gaussian
    // hidden layer and 10 inputs in place of 294.
    ASSERT_NE(randomNetwork(path, {294, 4, 1}, {FANN_SIGMOID, FANN_SIGMOID}, true), nullptr);
    EXPECT_FALSE(readLayered(path).has_value());
    ASSERT_NE(randomNetwork(path, {294, 4, 1}, {FANN_GAUSSIAN, FANN_SIGMOID}, false), nullptr);
    EXPECT_FALSE(readLayered(path).has_value());
    ASSERT_NE(randomNetwork(path, {10, 4, 1}, {FANN_SIGMOID, FANN_SIGMOID}, false), nullptr);
    EXPECT_FALSE(readLayered(path).has_value());
}

// The reader and FANN's own loader agree on every number of the shipped
// network: each connection's ends and weight to the bit, each neuron's
// activation function and steepness.
TEST(NetworkFile, ReadsTheShippedNetworkExactlyAsFannDoes) {
    const std::string text = engine::FileUtils::readWholeFile(BG_SHIPPED_NETWORK);
    NetworkFileContents contents;
    ASSERT_EQ(readNetworkFile(text, contents), "");
    const FannHandle fann(fann_create_from_file(BG_SHIPPED_NETWORK));
    ASSERT_NE(fann, nullptr);

    const unsigned total = fann_get_total_connections(fann.get());
    std::vector<struct fann_connection> connections(total);
    fann_get_connection_array(fann.get(), connections.data());
    ASSERT_EQ(contents.weights.size(), total);
    ASSERT_EQ(contents.sources.size(), total);
    std::size_t connection = 0;
    unsigned neuron = 0;
    for (std::size_t n = 0; n < contents.neurons.size(); ++n) {
        for (unsigned k = 0; k < contents.neurons[n].inputs; ++k, ++connection) {
            const struct fann_connection& c = connections[connection];
            // Both sides must list the connections grouped by target neuron in ascending order,
            // because one running index is used for both.
            ASSERT_EQ(c.to_neuron, n);
            ASSERT_EQ(c.from_neuron, contents.sources[connection]);
            ASSERT_EQ(std::memcmp(&c.weight, &contents.weights[connection], sizeof(float)), 0)
                << "connection " << connection;
        }
    }
    ASSERT_EQ(connection, total);

    std::vector<unsigned> layers(fann_get_num_layers(fann.get()));
    fann_get_layer_array(fann.get(), layers.data());
    ASSERT_EQ(contents.layerSizes.size(), layers.size());
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        // The file counts a bias neuron in each layer and fann_get_layer_array leaves it out, so
        // 294 inputs are stored as 295.
        ASSERT_EQ(contents.layerSizes[layer], layers[layer] + 1);
        for (unsigned i = 0; i < layers[layer]; ++i, ++neuron) {
            // The input layer has no activation function to compare. The loop header still
            // advances neuron on continue, which keeps it in step with the reader's flat list.
            if (layer == 0) {
                continue;
            }
            const int l = static_cast<int>(layer);
            const int j = static_cast<int>(i);
            const auto& read = contents.neurons[neuron];
            EXPECT_EQ(static_cast<unsigned>(fann_get_activation_function(fann.get(), l, j)),
                      read.activationFunction);
            const fann_type steepness = fann_get_activation_steepness(fann.get(), l, j);
            EXPECT_EQ(std::memcmp(&steepness, &read.activationSteepness, sizeof(float)), 0);
        }
        ++neuron;  // the layer's bias neuron
    }
}

// The shipped network's output is made of its five outcome units: the
// rival's cubeless equity mapped to 0..1.
TEST(LayeredNetwork, ReportsTheShippedNetworksOutcomeChances) {
    std::optional<LayeredNetwork> shipped = readLayered(BG_SHIPPED_NETWORK);
    ASSERT_TRUE(shipped.has_value());
    for (const NetworkInputs& x : realInputs()) {
        const LayeredNetwork::Result r = shipped->run(x);
        ASSERT_TRUE(r.chances.has_value());
        // Equity runs from -3 to +3, so adding 3 and dividing by 6 gives 0..1, and an even
        // position, 0, maps to 0.5. The tolerance of 0.02 equals 0.12 points of equity.
        EXPECT_NEAR(r.output, (moneyEquity(*r.chances) + 3.0f) / 6.0f, 0.02f);
        for (float p : *r.chances) {
            EXPECT_GE(p, 0.0f);
            EXPECT_LE(p, 1.0f);
        }
    }
}

}  // namespace
