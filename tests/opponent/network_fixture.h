/*
 * Gives tests a network file with ratings they can work out by hand, and a temporary folder where
 * the engine's file lookup finds it. The search paths belong to a shared instance, so two live
 * folders would replace each other's setting.
 */
#pragma once

#include <floatfann.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/file_utils.h"

namespace opponent_testing {

// Writes a FANN file of a linear network: output = bias + sum of the listed
// input weights. Lets a test give candidate positions exact ratings.
inline bool writeLinearNetwork(const std::string& path, float bias,
                               const std::vector<std::pair<unsigned, float>>& weights,
                               unsigned inputs = 294, unsigned outputs = 1) {
    struct fann* ann = fann_create_standard(2, inputs, outputs);
    if (ann == nullptr) {
        return false;
    }
    // A linear output with steepness 1 passes the sum through unchanged; a sigmoid would squash
    // the ratings.
    fann_set_activation_function_output(ann, FANN_LINEAR);
    fann_set_activation_steepness_output(ann, 1.0f);
    std::vector<struct fann_connection> connections(fann_get_total_connections(ann));
    fann_get_connection_array(ann, connections.data());
    for (auto& c : connections) {
        // The bias neuron follows the inputs, so its index equals their number. The target neuron
        // is not looked at, so several outputs all get the same weights.
        c.weight = c.from_neuron == inputs ? bias : 0.0f;
        for (const auto& [index, weight] : weights) {
            if (c.from_neuron == index) c.weight = weight;
        }
    }
    fann_set_weight_array(ann, connections.data(), static_cast<unsigned>(connections.size()));
    const bool saved = fann_save(ann, path.c_str()) == 0;
    fann_destroy(ann);
    return saved;
}

// A temporary asset folder holding "anns/<name>", set as the only search path.
class AssetDir {
  public:
    AssetDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bg-assets-XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern holds the real name by the time it is
        // copied.
        root_ = mkdtemp(pattern.data()) ? pattern : std::string{};
        std::filesystem::create_directories(root_ + "/anns");
        engine::FileUtils::getInstance().setSearchPaths({root_});
    }
    ~AssetDir() {
        engine::FileUtils::getInstance().setSearchPaths({});
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    AssetDir(const AssetDir&) = delete;
    AssetDir& operator=(const AssetDir&) = delete;

    std::string networkPath(const std::string& id = "85863061") const {
        return root_ + "/anns/ann-" + id + ".net";
    }
    void writeNetworkText(const std::string& text, const std::string& id = "85863061") const {
        engine::FileUtils::writeFileAtomically(networkPath(id), text);
    }

  private:
    std::string root_;
};

}  // namespace opponent_testing
