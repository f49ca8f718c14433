/*
 * Averages FANN networks weight by weight: the first file supplies the structure and the other
 * settings, the rest add only their weights, and the mean is put back into the first network and
 * saved. All inputs are loaded and checked before anything is written, so a mismatch leaves the
 * output as it was.
 */
#include "network_average.h"

#include <floatfann.h>

#include <cstdio>
#include <memory>

namespace train {

namespace {

struct FannDeleter {
    void operator()(struct fann* ann) const { fann_destroy(ann); }
};
using FannHandle = std::unique_ptr<struct fann, FannDeleter>;

std::vector<unsigned> layersOf(struct fann* ann) {
    std::vector<unsigned> layers(fann_get_num_layers(ann));
    fann_get_layer_array(ann, layers.data());
    return layers;
}

}  // namespace

std::string averageFannFiles(const std::vector<std::string>& inputs, const std::string& output) {
    if (inputs.empty()) {
        return "no network to average";
    }
    FannHandle base(fann_create_from_file(inputs.front().c_str()));
    if (!base) {
        return "cannot load " + inputs.front();
    }
    const unsigned total = fann_get_total_connections(base.get());
    std::vector<struct fann_connection> mean(total);
    fann_get_connection_array(base.get(), mean.data());
    // Summed in double and divided once at the end to keep rounding small: 0.2, 0.4 and 0.9 give
    // 1.5 / 3 = 0.5.
    std::vector<double> sums(total);
    for (std::size_t i = 0; i < total; ++i) sums[i] = mean[i].weight;

    std::vector<struct fann_connection> other(total);
    for (std::size_t n = 1; n < inputs.size(); ++n) {
        FannHandle ann(fann_create_from_file(inputs[n].c_str()));
        // The null test comes first because the calls after it need a loaded network.
        if (!ann || fann_get_total_connections(ann.get()) != total ||
            layersOf(ann.get()) != layersOf(base.get())) {
            return "cannot load " + inputs[n] + " with the layout of " + inputs.front();
        }
        fann_get_connection_array(ann.get(), other.data());
        for (std::size_t i = 0; i < total; ++i) {
            // Weights are summed by index, so entry i has to be the same connection in every file.
            if (other[i].from_neuron != mean[i].from_neuron ||
                other[i].to_neuron != mean[i].to_neuron) {
                return inputs[n] + " connects its neurons differently";
            }
            sums[i] += other[i].weight;
        }
    }
    for (std::size_t i = 0; i < total; ++i) {
        mean[i].weight = static_cast<fann_type>(sums[i] / static_cast<double>(inputs.size()));
    }
    fann_set_weight_array(base.get(), mean.data(), total);
    const std::string temporary = output + ".tmp";
    // Saving under another name and renaming means that a failed save cannot leave a half-written
    // output.
    if (fann_save(base.get(), temporary.c_str()) != 0 ||
        std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::remove(temporary.c_str());
        return "cannot write " + output;
    }
    return {};
}

}  // namespace train
