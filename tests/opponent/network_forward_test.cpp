/*
 * Checks runSkippingZeroInputs against FANN's own run, which is taken as the truth. Networks with
 * random weights are written to a file, loaded into the C++ wrapper and fed encoded positions from
 * played games. One test demands matching outputs for layered networks; the other demands that the
 * function declines an empty, a shortcut and a gaussian network and leaves the output argument
 * alone, so that a caller can turn to FANN instead.
 */
#include "rules/network_forward.h"

#include <floatfann.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "duel.h"
#include "pubeval.h"
#include "rules/ai_agent.h"
#include "support/temp_dir.h"

namespace {

// A layered network with random weights, saved and loaded back through FANN.
bool loadRandomNetwork(FANN::neural_net& net, const std::string& path,
                       const std::vector<unsigned>& layers,
                       const std::vector<fann_activationfunc_enum>& functions, bool shortcut) {
    struct fann* ann =
        shortcut ? fann_create_shortcut_array(static_cast<unsigned>(layers.size()), layers.data())
                 : fann_create_standard_array(static_cast<unsigned>(layers.size()), layers.data());
    if (ann == nullptr) {
        return false;
    }
    // Layer 0 holds the inputs and has no activation function, so `functions` has one entry fewer
    // than `layers`. The steepness differs by layer, 0.75 for layer 1, 1.0 for layer 2 and 1.25
    // for layer 3, so code that assumed a single steepness for the whole network would not match.
    for (std::size_t layer = 1; layer < layers.size(); ++layer) {
        fann_set_activation_function_layer(ann, functions[layer - 1], static_cast<int>(layer));
        fann_set_activation_steepness_layer(ann, 0.5f + 0.25f * static_cast<float>(layer),
                                            static_cast<int>(layer));
    }
    fann_randomize_weights(ann, -0.3f, 0.3f);
    const bool saved = fann_save(ann, path.c_str()) == 0;
    // The C network is released whether or not the save worked; the wrapper builds its own from
    // the file.
    fann_destroy(ann);
    return saved && net.create_from_file(path);
}

// Encodings of positions from a few games, the side to move alternating.
std::vector<std::vector<float>> realInputs() {
    std::vector<std::vector<float>> out;
    train::PubevalPicker a;
    train::PubevalPicker b;
    train::runDuel(a, b, 2, 11, [&](const train::MoneyGame& game, const AIAgent::Dice&, int side) {
        out.push_back(game.rules().extractFeatures(side));
    });
    return out;
}

TEST(NetworkForward, EqualsFannOnLayeredNetworksOfEveryHandledKind) {
    testing_support::TempWritableDir dir;
    const std::vector<std::vector<float>> inputs = realInputs();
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
        FANN::neural_net net;
        ASSERT_TRUE(loadRandomNetwork(net, dir.path() + "n.net", c.layers, c.functions, false));
        for (const auto& x : inputs) {
            fann_type fast = -1.0f;
            ASSERT_TRUE(runSkippingZeroInputs(net, x.data(), fast));
            // FANN's run takes a non-const pointer, hence the cast.
            const fann_type expected = net.run(const_cast<fann_type*>(x.data()))[0];
            // The tolerance is absolute near zero and grows with the output: an expected value of
            // 3 allows 4e-5.
            ASSERT_NEAR(fast, expected, 1e-5f * (1.0f + std::abs(expected)));
        }
    }
}

TEST(NetworkForward, LeavesOtherNetworksToFann) {
    testing_support::TempWritableDir dir;
    const std::vector<float> x = realInputs().front();
    // A marker value: the last check finds it unchanged only if none of the three refused calls
    // wrote to it.
    fann_type output = 42.0f;
    FANN::neural_net none;
    EXPECT_FALSE(runSkippingZeroInputs(none, x.data(), output));

    // In a shortcut network a layer is also fed by the layers before the previous one, so a sum
    // over the previous layer alone would miss connections.
    FANN::neural_net shortcut;
    ASSERT_TRUE(loadRandomNetwork(shortcut, dir.path() + "s.net", {294, 4, 1},
                                  {FANN_SIGMOID, FANN_SIGMOID}, true));
    EXPECT_FALSE(runSkippingZeroInputs(shortcut, x.data(), output));

    FANN::neural_net gaussian;
    ASSERT_TRUE(loadRandomNetwork(gaussian, dir.path() + "g.net", {294, 4, 1},
                                  {FANN_GAUSSIAN, FANN_SIGMOID}, false));
    EXPECT_FALSE(runSkippingZeroInputs(gaussian, x.data(), output));
    EXPECT_EQ(output, 42.0f);
}

}  // namespace
