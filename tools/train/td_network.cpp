/*
 * Implements a small feed-forward network: sparse inputs, one layer of logistic hidden units and
 * five logistic outcomes, held as flat weight arrays. Training runs in two phases: evaluate leaves
 * the hidden activations in a step, prepareStep turns them into weight changes while only reading
 * the weights, and addStep applies the changes. Weights are numbered in rows, so several threads
 * can add the same steps at once if their row ranges are disjoint. The rest moves weights in and
 * out, as a raw binary stream or as a FANN file, and widens a network without changing its
 * results.
 */
#include "td_network.h"

#include <floatfann.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>

#include "platform/services/seeded_draws.h"

namespace train {

namespace {

constexpr int kInputs = 294;
// Rows 0 to 293 hold each input's weights, row 294 the hidden biases, and rows 295 to 299 one
// outcome each. addStep relies on this numbering.
static_assert(TdNetwork::kWeightRows == kInputs + 1 + kOutcomeCount);
constexpr char kCheckpointMagic[8] = {'B', 'G', 'T', 'D', 'N', 'E', 'T', '1'};

float logistic(float x) {
    return 1.0f / (1.0f + std::exp(-x));
}

// Bytes go out in the machine's own order and float format, so a file suits only machines that
// share both.
template <typename T>
void writeRaw(std::ostream& out, const T* data, std::size_t count) {
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(sizeof(T) * count));
}

// A short read sets the stream's fail state and gives false, but `data` may then be partly filled,
// so callers read into a temporary.
template <typename T>
bool readRaw(std::istream& in, T* data, std::size_t count) {
    in.read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(sizeof(T) * count));
    return static_cast<bool>(in);
}

struct FannDeleter {
    void operator()(struct fann* ann) const { fann_destroy(ann); }
};

}  // namespace

// Input weights lie input by input, `hidden` floats each, and output weights outcome by outcome.
// With 80 hidden units, input 3 starts at 240.
TdNetwork TdNetwork::zeroed(int hidden) {
    TdNetwork net;
    net.hidden_ = hidden;
    net.inputWeights_.assign(static_cast<std::size_t>(kInputs * hidden), 0.0f);
    net.hiddenBias_.assign(static_cast<std::size_t>(hidden), 0.0f);
    net.outputWeights_.assign(static_cast<std::size_t>(kOutcomeCount * hidden), 0.0f);
    return net;
}

// Maps an equity from -3..3 to 0..1: -3 gives 0, 0 gives 0.5 and 3 gives 1. exportFann builds the
// same formula into its last layer.
float normalisedEquity(const Outcomes& p) {
    return (moneyEquity(p) + 3.0f) / 6.0f;
}

TdNetwork::TdNetwork(int hidden, std::uint32_t seed)
    : hidden_(hidden),
      inputWeights_(static_cast<std::size_t>(kInputs * hidden)),
      hiddenBias_(static_cast<std::size_t>(hidden)),
      outputWeights_(static_cast<std::size_t>(kOutcomeCount * hidden)) {
    // The arrays draw from one generator in turn, so changing their order changes the network a
    // seed gives. The values must differ between units: hidden units that start equal would get
    // equal steps and stay equal.
    std::mt19937 rng(seed);
    // A draw of 0 gives -0.1, 0.5 gives 0 and 1 gives 0.1.
    const auto small = [&rng] { return 0.2f * engine::seeded::unitFloat(rng) - 0.1f; };
    for (auto& w : inputWeights_) w = small();
    for (auto& w : hiddenBias_) w = small();
    for (auto& w : outputWeights_) w = small();
    for (auto& w : outputBias_) w = small();
}

Outcomes TdNetwork::evaluate(const SparseFeatures& x) const {
    // One buffer per thread, so threads may share a network.
    thread_local std::vector<float> hidden;
    return evaluate(x, hidden);
}

// `hiddenOut` ends up holding the hidden activations, which prepareStep and addStep need later.
// Its old contents and size do not matter.
Outcomes TdNetwork::evaluate(const SparseFeatures& x, std::vector<float>& hiddenOut) const {
    const auto h = static_cast<std::size_t>(hidden_);
    // The sums start from the biases, and the assignment also sets the buffer's size.
    hiddenOut.assign(hiddenBias_.begin(), hiddenBias_.end());
    // The buffers never overlap the weights; saying so lets the compiler
    // run the loops over the hidden units in vector registers.
    float* __restrict acc = hiddenOut.data();
    for (int e = 0; e < x.count; ++e) {
        const auto& entry = x.entries[static_cast<std::size_t>(e)];
        const float* __restrict row = inputWeights_.data() + entry.index * h;
        const float v = entry.value;
        // An input of exactly 1 needs no multiplication; both branches give the same sum.
        if (v == 1.0f) {
            for (std::size_t j = 0; j < h; ++j) acc[j] += row[j];
        } else {
            for (std::size_t j = 0; j < h; ++j) acc[j] += v * row[j];
        }
    }
    // The activations replace the sums in place, so this must wait until each input has been
    // added.
    for (std::size_t j = 0; j < h; ++j) acc[j] = logistic(acc[j]);
    Outcomes out{};
    for (int k = 0; k < kOutcomeCount; ++k) {
        const float* __restrict row = outputWeights_.data() + static_cast<std::size_t>(k) * h;
        float sum = outputBias_[static_cast<std::size_t>(k)];
        for (std::size_t j = 0; j < h; ++j) sum += row[j] * acc[j];
        out[static_cast<std::size_t>(k)] = logistic(sum);
    }
    return out;
}

void TdNetwork::learn(const SparseFeatures& x, const Outcomes& target, float alpha, Loss loss) {
    learnInto(x, target, alpha, *this, loss);
}

// Reads this network's weights and changes those of `into`, which must have the same hidden size.
// A separate zeroed `into` gathers the changes of many steps taken at fixed weights, for
// addWeights to add later.
void TdNetwork::learnInto(const SparseFeatures& x, const Outcomes& target, float alpha,
                          TdNetwork& into, Loss loss) const {
    // Kept from step to step, so the step's buffers are not allocated anew.
    thread_local PendingStep step;
    const Outcomes y = evaluate(x, step.hidden);
    prepareStep(x, y, target, alpha, loss, step);
    // The step is computed whole before it is added, so `into` may be this
    // network.
    into.addStep(step, 0, kWeightRows);
}

// Needs `outputs` and `step.hidden` from evaluate on the same `x` with the same weights. The other
// buffers of `step` are overwritten, so one step can be used again and again.
void TdNetwork::prepareStep(const SparseFeatures& x, const Outcomes& outputs,
                            const Outcomes& target, float alpha, Loss loss,
                            PendingStep& step) const {
    // Every change is computed from the weights as they are, before any is
    // made.
    const auto h = static_cast<std::size_t>(hidden_);
    const auto count = static_cast<std::size_t>(x.count);
    // Only the first `count` entries are in use; the copy lets the step be added after `x` is
    // gone.
    step.inputs.assign(x.entries.begin(), x.entries.begin() + static_cast<std::ptrdiff_t>(count));
    step.hiddenStep.assign(h, 0.0f);
    float* __restrict hiddenStep = step.hiddenStep.data();
    const float* __restrict hiddenAct = step.hidden.data();
    for (std::size_t k = 0; k < kOutcomeCount; ++k) {
        const float y = outputs[k];
        // Squared error carries the logistic's slope y(1 - y), which cross-entropy cancels. For
        // target 1 and output 0.9 the first gives 0.1 * 0.09 = 0.009, the second 0.1. With
        // cross-entropy the target may lie outside 0..1, as the trainer's turn loss can put it
        // there.
        const float d =
            loss == Loss::SquaredError ? (target[k] - y) * y * (1.0f - y) : target[k] - y;
        const float* __restrict row = outputWeights_.data() + k * h;
        // Gathers each hidden unit's share of the outcome errors, through the output weights
        // before they change.
        for (std::size_t j = 0; j < h; ++j) hiddenStep[j] += d * row[j];
        step.outputStep[k] = alpha * d;
    }
    for (std::size_t j = 0; j < h; ++j) {
        // The slope of the hidden logistic and the learning rate come in once, after the sum is
        // complete. At activation 0.5 and alpha 0.01 the factor is 0.0025. The result is the bias
        // change, and times an input's value it is that input's weight change.
        hiddenStep[j] *= alpha * hiddenAct[j] * (1.0f - hiddenAct[j]);
    }
}

// `count` may be less than the size of `steps`, whose tail can hold steps of an earlier, larger
// minibatch. Each row takes the steps in the same order however the rows are shared out, so
// rounding, and with it the weights, does not depend on the number of threads.
void TdNetwork::addSteps(const std::vector<PendingStep>& steps, std::size_t count, int firstRow,
                         int endRow) {
    for (std::size_t s = 0; s < count; ++s) addStep(steps[s], firstRow, endRow);
}

void TdNetwork::addStep(const PendingStep& step, int firstRow, int endRow) {
    const auto h = static_cast<std::size_t>(hidden_);
    // The range is half open, so neighbouring ranges can share a bound without both writing its
    // row.
    const auto mine = [&](int row) { return row >= firstRow && row < endRow; };
    const float* __restrict hiddenStep = step.hiddenStep.data();
    if (mine(kInputs)) {
        float* __restrict bias = hiddenBias_.data();
        for (std::size_t j = 0; j < h; ++j) bias[j] += hiddenStep[j];
    }
    const float* __restrict hiddenAct = step.hidden.data();
    for (std::size_t k = 0; k < kOutcomeCount; ++k) {
        // Outcome k's row covers its weights and its bias, so both belong to one thread.
        if (!mine(kInputs + 1 + static_cast<int>(k))) continue;
        float* __restrict row = outputWeights_.data() + k * h;
        const float a = step.outputStep[k];
        for (std::size_t j = 0; j < h; ++j) row[j] += a * hiddenAct[j];
        outputBias_[k] += a;
    }
    // Inputs not listed are zero and have no gradient, so their rows stay as they are.
    for (const SparseFeatures::Entry& entry : step.inputs) {
        if (!mine(entry.index)) continue;
        float* __restrict row = inputWeights_.data() + entry.index * h;
        const float v = entry.value;
        for (std::size_t j = 0; j < h; ++j) row[j] += v * hiddenStep[j];
    }
}

void TdNetwork::zeroWeights() {
    std::fill(inputWeights_.begin(), inputWeights_.end(), 0.0f);
    std::fill(hiddenBias_.begin(), hiddenBias_.end(), 0.0f);
    std::fill(outputWeights_.begin(), outputWeights_.end(), 0.0f);
    outputBias_.fill(0.0f);
}

// Both networks need the same hidden size: the arrays are added as flat lists, and rows of
// different lengths would not line up.
void TdNetwork::addWeights(const TdNetwork& delta) {
    const auto addAll = [](std::vector<float>& to, const std::vector<float>& from) {
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] += from[i];
    };
    addAll(inputWeights_, delta.inputWeights_);
    addAll(hiddenBias_, delta.hiddenBias_);
    addAll(outputWeights_, delta.outputWeights_);
    for (std::size_t k = 0; k < kOutcomeCount; ++k) outputBias_[k] += delta.outputBias_[k];
}

bool TdNetwork::save(std::ostream& out) const {
    out.write(kCheckpointMagic, sizeof kCheckpointMagic);
    // A fixed 32-bit count keeps the layout independent of the size of int. load must read the
    // fields in the order they are written here.
    const std::int32_t hidden = hidden_;
    writeRaw(out, &hidden, 1);
    writeRaw(out, inputWeights_.data(), inputWeights_.size());
    writeRaw(out, hiddenBias_.data(), hiddenBias_.size());
    writeRaw(out, outputWeights_.data(), outputWeights_.size());
    writeRaw(out, outputBias_.data(), outputBias_.size());
    return static_cast<bool>(out);
}

// Reads from the stream's current position, so a caller must first have consumed any header line.
// On failure this network is unchanged, though the stream has moved on.
bool TdNetwork::load(std::istream& in) {
    char magic[sizeof kCheckpointMagic] = {};
    std::int32_t hidden = 0;
    // The size is checked before anything is allocated from it, so a damaged count cannot ask for
    // a huge buffer.
    if (!readRaw(in, magic, sizeof magic) ||
        !std::equal(magic, magic + sizeof magic, kCheckpointMagic) || !readRaw(in, &hidden, 1) ||
        hidden < 1 || hidden > 4096) {
        return false;
    }
    TdNetwork loaded = zeroed(hidden);
    if (!readRaw(in, loaded.inputWeights_.data(), loaded.inputWeights_.size()) ||
        !readRaw(in, loaded.hiddenBias_.data(), loaded.hiddenBias_.size()) ||
        !readRaw(in, loaded.outputWeights_.data(), loaded.outputWeights_.size()) ||
        !readRaw(in, loaded.outputBias_.data(), loaded.outputBias_.size())) {
        return false;
    }
    *this = std::move(loaded);
    return true;
}

// The FANN network gets a fourth layer of one neuron, which turns the five outcomes into the
// normalised equity.
bool TdNetwork::exportFann(const std::string& path) const {
    const unsigned int layers[4] = {kInputs, static_cast<unsigned int>(hidden_), kOutcomeCount, 1};
    std::unique_ptr<struct fann, FannDeleter> ann(fann_create_standard_array(4, layers));
    if (!ann) {
        return false;
    }
    // FANN's sigmoid is 1 / (1 + exp(-2 s x)); steepness 0.5 is the logistic
    // function the trainer uses.
    fann_set_activation_function_layer(ann.get(), FANN_SIGMOID, 1);
    fann_set_activation_steepness_layer(ann.get(), 0.5f, 1);
    fann_set_activation_function_layer(ann.get(), FANN_SIGMOID, 2);
    fann_set_activation_steepness_layer(ann.get(), 0.5f, 2);
    // The last layer is linear because its weighted sum already is the wanted value; a sigmoid
    // would distort it.
    fann_set_activation_function_layer(ann.get(), FANN_LINEAR, 3);
    fann_set_activation_steepness_layer(ann.get(), 1.0f, 3);

    // Global neuron numbers: each layer's neurons followed by its bias.
    const unsigned int hiddenFirst = kInputs + 1;
    // With 80 hidden units, the hidden neurons are 295 to 374 with bias 375, the outcomes 376 to
    // 380 with bias 381, and the equity neuron is 382.
    const unsigned int outcomeFirst = hiddenFirst + static_cast<unsigned int>(hidden_) + 1;
    const unsigned int equityNeuron = outcomeFirst + kOutcomeCount + 1;
    const auto h = static_cast<unsigned int>(hidden_);
    // Equity + 3 over 6 as a weighted sum of the five outcomes.
    const float equityWeights[kOutcomeCount] = {2.0f / 6, 1.0f / 6, 1.0f / 6, -1.0f / 6, -1.0f / 6};

    const unsigned int total = fann_get_total_connections(ann.get());
    std::vector<struct fann_connection> connections(total);
    // FANN supplies the neuron pairs and only the weights are filled in, so nothing depends on the
    // order of its connections.
    fann_get_connection_array(ann.get(), connections.data());
    for (auto& c : connections) {
        const unsigned int from = c.from_neuron;
        const unsigned int to = c.to_neuron;
        // Connections run only from one layer to the next, so the target neuron alone tells which
        // weights apply.
        if (to < outcomeFirst) {
            const unsigned int j = to - hiddenFirst;
            c.weight = from == kInputs ? hiddenBias_[j] : inputWeights_[from * h + j];
        } else if (to < equityNeuron) {
            const unsigned int k = to - outcomeFirst;
            c.weight = from == outcomeFirst - 1 ? outputBias_[k]
                                                : outputWeights_[k * h + (from - hiddenFirst)];
        } else {
            // The bias is 2/6 because the equity is the weighted sum less 1, and (sum - 1 + 3) / 6
            // = sum / 6 + 2/6. A first outcome of 1 with the others 0 gives 4/6, an equity of 1.
            c.weight = from == equityNeuron - 1 ? 2.0f / 6 : equityWeights[from - outcomeFirst];
        }
    }
    fann_set_weight_array(ann.get(), connections.data(), total);

    const std::string temporary = path + ".tmp";
    // Saving beside the target and renaming afterwards means a failed save leaves the file at
    // `path` as it was.
    if (fann_save(ann.get(), temporary.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace train

namespace train {

// The reverse of exportFann for the hidden and outcome layers. Activation functions and the equity
// layer's weights are not taken over: evaluate applies the plain logistic, so results match only
// for a file with the activations exportFann sets.
bool TdNetwork::importFann(const std::string& path) {
    std::unique_ptr<struct fann, FannDeleter> ann(fann_create_from_file(path.c_str()));
    if (!ann || fann_get_num_layers(ann.get()) != 4) {
        return false;
    }
    unsigned int layers[4] = {};
    fann_get_layer_array(ann.get(), layers);
    // The neuron numbers below hold only for this shape, so it is checked before they are used.
    if (layers[0] != kInputs || layers[1] < 1 || layers[1] > 4096 || layers[2] != kOutcomeCount ||
        layers[3] != 1) {
        return false;
    }
    const auto h = layers[1];
    TdNetwork loaded = zeroed(static_cast<int>(h));
    const unsigned int hiddenFirst = kInputs + 1;
    const unsigned int outcomeFirst = hiddenFirst + h + 1;
    const unsigned int equityNeuron = outcomeFirst + kOutcomeCount + 1;
    const unsigned int total = fann_get_total_connections(ann.get());
    std::vector<struct fann_connection> connections(total);
    fann_get_connection_array(ann.get(), connections.data());
    for (const auto& c : connections) {
        const unsigned int from = c.from_neuron;
        const unsigned int to = c.to_neuron;
        // The bounds leave out the bias neurons as targets and keep each index inside its array.
        // Connections that fit neither case, such as those to the equity neuron, are skipped.
        if (to >= hiddenFirst && to < outcomeFirst - 1 && from <= kInputs) {
            const unsigned int j = to - hiddenFirst;
            (from == kInputs ? loaded.hiddenBias_[j] : loaded.inputWeights_[from * h + j]) =
                c.weight;
        } else if (to >= outcomeFirst && to < equityNeuron - 1 && from >= hiddenFirst &&
                   from < outcomeFirst) {
            const unsigned int k = to - outcomeFirst;
            (from == outcomeFirst - 1 ? loaded.outputBias_[k]
                                      : loaded.outputWeights_[k * h + (from - hiddenFirst)]) =
                c.weight;
        }
    }
    *this = std::move(loaded);
    return true;
}

// Gives the same outputs as before until it is trained further. A size that is not larger returns
// a plain copy; units are never removed.
TdNetwork TdNetwork::widened(int hidden, std::uint32_t seed) const {
    if (hidden <= hidden_) {
        return *this;
    }
    TdNetwork wide(hidden, seed);
    const auto from = static_cast<std::size_t>(hidden_);
    const auto to = static_cast<std::size_t>(hidden);
    // Rows grow longer, so each is copied on its own: from 2 to 3 units, input 5 moves from offset
    // 10 to 15. The rest of each row keeps its random start.
    for (std::size_t i = 0; i < kInputs; ++i) {
        std::copy_n(inputWeights_.data() + i * from, from, wide.inputWeights_.data() + i * to);
    }
    std::copy_n(hiddenBias_.data(), from, wide.hiddenBias_.data());
    for (std::size_t k = 0; k < kOutcomeCount; ++k) {
        float* row = wide.outputWeights_.data() + k * to;
        std::copy_n(outputWeights_.data() + k * from, from, row);
        // Zero output weights keep the new units from affecting the outcomes. Their random input
        // weights give them differing activations, so the first steps move these output weights
        // apart, and only then do errors reach the units' inputs.
        std::fill(row + from, row + to, 0.0f);
    }
    wide.outputBias_ = outputBias_;
    return wide;
}

// `header` must be a single line, since the trainer's loadCheckpoint takes the network to start
// right after the first newline.
bool writeCheckpoint(const std::string& path, const std::string& header, const TdNetwork& network) {
    const std::string temporary = path + ".tmp";
    {
        // Binary mode keeps the weights' bytes from newline translation. The inner block closes
        // the file before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << header << '\n';
        if (!network.save(out)) {
            return false;
        }
        // Flushing brings out errors of buffered writes, such as a full disk, before the old
        // checkpoint is replaced.
        out.flush();
        if (!out) {
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace train
