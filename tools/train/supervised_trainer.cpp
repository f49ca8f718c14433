#include "supervised_trainer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <thread>

#include "platform/services/seeded_draws.h"

namespace train {

namespace {

constexpr char kCheckpointTag[] = "BGFIT2";
// The same with the turn loss's weight at the end, and with its temperature.
constexpr char kTurnCheckpointTag[] = "BGFIT3";
constexpr char kChoiceCheckpointTag[] = "BGFIT4";

// How much each outcome adds to the money equity.
constexpr Outcomes kEquityWeights{2.0f, 1.0f, 1.0f, -1.0f, -1.0f};

// Each equity less the mean of all.
std::vector<float> centred(std::vector<float> values) {
    float mean = 0.0f;
    for (const float v : values) mean += v;
    mean /= static_cast<float>(values.size());
    for (float& v : values) v -= mean;
    return values;
}

// The chances of a softmax of the equities at `temperature`.
std::vector<float> softmax(const std::vector<float>& equities, float temperature) {
    const float top = *std::max_element(equities.begin(), equities.end());
    std::vector<float> out(equities.size());
    float sum = 0.0f;
    for (std::size_t i = 0; i < equities.size(); ++i) {
        out[i] = std::exp((equities[i] - top) / temperature);
        sum += out[i];
    }
    for (float& p : out) p /= sum;
    return out;
}

// The targets of one turn's positions: their labels, moved by the turn
// loss's gradient at the network's `outputs` (not at all without a turn
// loss); adds the squared outcome errors to `squares`.
void turnTargets(const FitSettings& settings, const std::vector<Outcomes>& labels,
                 const std::vector<Outcomes>& outputs, std::vector<Outcomes>& targets,
                 double& squares) {
    const std::size_t count = labels.size();
    std::vector<float> equities(count);
    std::vector<float> labelEquities(count);
    for (std::size_t i = 0; i < count; ++i) {
        equities[i] = moneyEquity(outputs[i]);
        labelEquities[i] = moneyEquity(labels[i]);
    }
    const float temperature = settings.rankTemperature;
    const std::vector<float> own =
        temperature > 0.0f ? softmax(equities, temperature) : centred(equities);
    const std::vector<float> labelled =
        temperature > 0.0f ? softmax(labelEquities, temperature) : centred(labelEquities);
    // The cross-entropy of the choice chances has the gradient (own -
    // labelled) / temperature; times temperature squared, its steps keep
    // their size whatever the temperature.
    const float scale = settings.rankWeight * (temperature > 0.0f ? temperature : 1.0f);
    targets.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Outcomes& target = targets[i];
        target = labels[i];
        // The cross-entropy step is target - output: moving the target by
        // the turn loss's gradient adds that gradient's step.
        const float turnGradient = scale * (own[i] - labelled[i]);
        for (std::size_t k = 0; k < kOutcomeCount; ++k) {
            const double d = outputs[i][k] - labels[i][k];
            squares += d * d;
            target[k] -= turnGradient * kEquityWeights[k];
        }
    }
}

// The inputs and labels of data[begin, end), seen from the other side when
// `mirror`, into the first end - begin entries of `inputs` and `labels`.
void turnPositions(const std::vector<LabelledPosition>& data, std::size_t begin, std::size_t end,
                   bool mirror, std::vector<SparseFeatures>& inputs,
                   std::vector<Outcomes>& labels) {
    for (std::size_t i = 0; i < end - begin; ++i) {
        const LabelledPosition& p = data[begin + i];
        inputs[i] = mirror ? mirrored(encodeKey(p.key)) : encodeKey(p.key);
        labels[i] = mirror ? mirroredOutcomes(p.outcomes) : p.outcomes;
    }
}

// The rows of the network's weights shared out in `parts` ranges of about
// equal work, each row weighed by the steps that change it: the input rows
// of the positions' inputs are far from evenly used.
void shareRows(const std::vector<PendingStep>& steps, std::size_t count, std::vector<int>& bounds) {
    std::array<std::size_t, TdNetwork::kWeightRows> work{};
    for (std::size_t s = 0; s < count; ++s) {
        for (const SparseFeatures::Entry& entry : steps[s].inputs) ++work[entry.index];
    }
    // The hidden biases' and the outputs' rows take every step.
    for (std::size_t r = TdNetwork::kWeightRows - 1 - kOutcomeCount; r < work.size(); ++r) {
        work[r] = count;
    }
    const std::size_t total = std::accumulate(work.begin(), work.end(), std::size_t{0});
    const std::size_t parts = bounds.size() - 1;
    std::size_t done = 0;
    int row = 0;
    bounds[0] = 0;
    for (std::size_t p = 1; p < parts; ++p) {
        while (row < TdNetwork::kWeightRows && done * parts < total * p) {
            done += work[static_cast<std::size_t>(row++)];
        }
        bounds[p] = row;
    }
    bounds[parts] = TdNetwork::kWeightRows;
}

}  // namespace

SupervisedTrainer::SupervisedTrainer(const TdNetwork& start, const FitSettings& settings)
    : settings_(settings), network_(start) {}

float SupervisedTrainer::currentAlpha() const {
    if (settings_.epochs <= 1) {
        return settings_.alpha;
    }
    const float progress = static_cast<float>(std::min(epochsDone_, settings_.epochs - 1)) /
                           static_cast<float>(settings_.epochs - 1);
    return settings_.alpha + (settings_.alphaFinal - settings_.alpha) * progress;
}

double SupervisedTrainer::runEpoch(const std::vector<LabelledPosition>& data) {
    std::seed_seq seq{settings_.seed, static_cast<std::uint32_t>(epochsDone_), 0xf17u};
    std::mt19937 rng(seq);
    const float alpha = currentAlpha();
    double squares = 0.0;
    std::vector<std::size_t> starts;
    if (settings_.rankWeight > 0.0f) {
        starts = turnStarts(data, settings_.splitTurns);
    } else {
        starts.resize(data.size() + 1);
        std::iota(starts.begin(), starts.end(), std::size_t{0});
    }
    std::vector<std::uint32_t> order(starts.size() - 1);
    std::iota(order.begin(), order.end(), 0u);
    engine::seeded::shuffle(order.begin(), order.end(), rng);
    if (settings_.batch > 1) {
        squares = learnMinibatches(data, starts, order, alpha);
    } else {
        for (const std::uint32_t t : order) {
            learnTurn(data, starts[t], starts[t + 1], false, alpha, squares);
            if (settings_.mirror) {
                learnTurn(data, starts[t], starts[t + 1], true, alpha, squares);
            }
        }
    }
    ++epochsDone_;
    const auto steps = static_cast<double>(data.size() * (settings_.mirror ? 2 : 1));
    return steps > 0 ? squares / (steps * kOutcomeCount) : 0.0;
}

void SupervisedTrainer::learnTurn(const std::vector<LabelledPosition>& data, std::size_t begin,
                                  std::size_t end, bool mirror, float alpha, double& squares) {
    const std::size_t count = end - begin;
    std::vector<SparseFeatures> inputs(count);
    std::vector<Outcomes> labels(count);
    std::vector<Outcomes> outputs(count);
    turnPositions(data, begin, end, mirror, inputs, labels);
    for (std::size_t i = 0; i < count; ++i) outputs[i] = network_.evaluate(inputs[i]);
    std::vector<Outcomes> targets;
    turnTargets(settings_, labels, outputs, targets, squares);
    // Each step sees the weights of the one before.
    for (std::size_t i = 0; i < count; ++i) {
        network_.learn(inputs[i], targets[i], alpha, settings_.loss);
    }
}

void SupervisedTrainer::prepareTurn(const std::vector<LabelledPosition>& data, std::size_t begin,
                                    std::size_t end, float alpha, std::vector<PendingStep>& steps,
                                    std::size_t first, double& squares) const {
    // The scratch of one thread, kept from turn to turn.
    thread_local std::vector<SparseFeatures> inputs;
    thread_local std::vector<Outcomes> labels;
    thread_local std::vector<Outcomes> outputs;
    thread_local std::vector<Outcomes> targets;
    const std::size_t count = end - begin;
    inputs.resize(count);
    labels.resize(count);
    outputs.resize(count);
    for (int side = 0; side < (settings_.mirror ? 2 : 1); ++side) {
        const bool mirror = side == 1;
        PendingStep* sideSteps = steps.data() + first + static_cast<std::size_t>(side) * count;
        turnPositions(data, begin, end, mirror, inputs, labels);
        for (std::size_t i = 0; i < count; ++i) {
            outputs[i] = network_.evaluate(inputs[i], sideSteps[i].hidden);
        }
        turnTargets(settings_, labels, outputs, targets, squares);
        for (std::size_t i = 0; i < count; ++i) {
            network_.prepareStep(inputs[i], outputs[i], targets[i], alpha, settings_.loss,
                                 sideSteps[i]);
        }
    }
}

double SupervisedTrainer::learnMinibatches(const std::vector<LabelledPosition>& data,
                                           const std::vector<std::size_t>& starts,
                                           const std::vector<std::uint32_t>& order, float alpha) {
    const auto batch = static_cast<std::size_t>(settings_.batch);
    const std::size_t minibatches = (order.size() + batch - 1) / batch;
    const std::size_t sides = settings_.mirror ? 2 : 1;
    const int threads = threads_;

    // The minibatch's steps, turn after turn: the first of each turn, and the
    // end. Sized once for the largest minibatch.
    std::vector<std::size_t> firstStep(batch + 1, 0);
    std::size_t mostSteps = 0;
    for (std::size_t b = 0; b < minibatches; ++b) {
        std::size_t positions = 0;
        for (std::size_t u = b * batch; u < std::min(order.size(), (b + 1) * batch); ++u) {
            positions += starts[order[u] + 1] - starts[order[u]];
        }
        mostSteps = std::max(mostSteps, positions * sides);
    }
    std::vector<PendingStep> steps(mostSteps);
    // Each turn's squared errors, summed in the minibatch's order after it,
    // so the sum does not depend on which thread took which turn.
    std::vector<double> turnSquares(batch, 0.0);
    double squares = 0.0;
    std::vector<int> rowBounds(static_cast<std::size_t>(threads) + 1, 0);

    // Shared state, changed only between the phases by the barriers'
    // completions (which run while every thread waits).
    std::size_t current = 0;
    std::size_t turns = 0;
    std::atomic<std::size_t> nextTurn{0};
    const auto setUp = [&]() {
        const std::size_t from = current * batch;
        turns = std::min(order.size(), from + batch) - from;
        for (std::size_t u = 0; u < turns; ++u) {
            const std::uint32_t t = order[from + u];
            firstStep[u + 1] = firstStep[u] + (starts[t + 1] - starts[t]) * sides;
        }
        nextTurn.store(0, std::memory_order_relaxed);
    };
    const auto stepsComputed = [&]() noexcept {
        for (std::size_t u = 0; u < turns; ++u) squares += turnSquares[u];
        shareRows(steps, firstStep[turns], rowBounds);
    };
    const auto stepsAdded = [&]() noexcept {
        if (++current < minibatches) setUp();
    };
    std::barrier computed(threads, stepsComputed);
    std::barrier added(threads, stepsAdded);
    const auto work = [&](int part) {
        for (std::size_t b = 0; b < minibatches; ++b) {
            // The network is only read while the steps are computed; each
            // turn's steps and squares belong to the thread that took it.
            for (std::size_t u = nextTurn.fetch_add(1, std::memory_order_relaxed); u < turns;
                 u = nextTurn.fetch_add(1, std::memory_order_relaxed)) {
                const std::uint32_t t = order[b * batch + u];
                turnSquares[u] = 0.0;
                prepareTurn(data, starts[t], starts[t + 1], alpha, steps, firstStep[u],
                            turnSquares[u]);
            }
            computed.arrive_and_wait();
            const auto p = static_cast<std::size_t>(part);
            network_.addSteps(steps, firstStep[turns], rowBounds[p], rowBounds[p + 1]);
            added.arrive_and_wait();
        }
    };
    if (minibatches > 0) {
        setUp();
        std::vector<std::thread> pool;
        for (int part = 1; part < threads; ++part) pool.emplace_back(work, part);
        work(0);
        for (std::thread& thread : pool) thread.join();
    }
    return squares;
}

bool SupervisedTrainer::saveCheckpoint(const std::string& path) const {
    std::ostringstream header;
    const bool turns = settings_.rankWeight > 0.0f;
    const bool choices = turns && settings_.rankTemperature > 0.0f;
    header << (choices ? kChoiceCheckpointTag
               : turns ? kTurnCheckpointTag
                       : kCheckpointTag)
           << ' ' << settings_.epochs << ' ' << settings_.alpha << ' ' << settings_.alphaFinal
           << ' ' << (settings_.mirror ? 1 : 0) << ' ' << settings_.seed << ' ' << epochsDone_
           << ' ' << static_cast<int>(settings_.loss);
    if (turns) {
        header << ' ' << settings_.rankWeight;
    }
    if (choices) {
        header << ' ' << settings_.rankTemperature;
    }
    // Named, and only when there is one, so a sequential fit's header reads
    // as it always did.
    if (settings_.batch > 1) {
        header << " batch " << settings_.batch;
    }
    if (turns && settings_.splitTurns) {
        header << " split-turns 1";
    }
    return writeCheckpoint(path, header.str(), network_);
}

bool SupervisedTrainer::loadCheckpoint(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string tag;
    FitSettings settings;
    int mirror = 0;
    int epochs = 0;
    int loss = 0;
    if (!(in >> tag) ||
        (tag != kCheckpointTag && tag != kTurnCheckpointTag && tag != kChoiceCheckpointTag) ||
        !(in >> settings.epochs >> settings.alpha >> settings.alphaFinal >> mirror >>
          settings.seed >> epochs >> loss) ||
        epochs < 0 || loss < 0 || loss > 1 ||
        (tag != kCheckpointTag && !(in >> settings.rankWeight)) ||
        (tag == kChoiceCheckpointTag && !(in >> settings.rankTemperature))) {
        return false;
    }
    // The rest of the header line: named settings added since, absent from
    // older checkpoints, whose fits were sequential.
    std::string rest;
    std::getline(in, rest);
    std::istringstream named(rest);
    for (std::string name; named >> name;) {
        int split = 0;
        if (name == "batch") {
            if (!(named >> settings.batch) || settings.batch < 2 || settings.batch > kMaxBatch) {
                return false;
            }
        } else if (name == "split-turns" && (named >> split) && split == 1) {
            settings.splitTurns = true;
        } else {
            return false;
        }
    }
    TdNetwork network;
    if (!network.load(in)) {
        return false;
    }
    settings.mirror = mirror == 1;
    settings.loss = static_cast<TdNetwork::Loss>(loss);
    settings_ = settings;
    network_ = std::move(network);
    epochsDone_ = epochs;
    return true;
}

LabelError errorOn(const TdNetwork& net, const std::vector<LabelledPosition>& data) {
    LabelError error;
    double absSum = 0.0;
    double squareSum = 0.0;
    double outcomeSquares = 0.0;
    for (const LabelledPosition& p : data) {
        const Outcomes y = net.evaluate(encodeKey(p.key));
        const double d = moneyEquity(y) - moneyEquity(p.outcomes);
        absSum += std::abs(d);
        squareSum += d * d;
        for (std::size_t k = 0; k < kOutcomeCount; ++k) {
            const double e = y[k] - p.outcomes[k];
            outcomeSquares += e * e;
        }
    }
    error.positions = static_cast<long>(data.size());
    if (!data.empty()) {
        const auto n = static_cast<double>(data.size());
        error.equityMeanAbs = absSum / n;
        error.equityRms = std::sqrt(squareSum / n);
        error.outcomeMse = outcomeSquares / (n * kOutcomeCount);
    }
    return error;
}

std::vector<std::size_t> turnStarts(const std::vector<LabelledPosition>& data, bool splitTurns) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i == 0 || data[i].key.cells[28] != data[i - 1].key.cells[28] ||
            (splitTurns && !mayShareTurn(data[i - 1].key, data[i].key))) {
            starts.push_back(i);
        }
    }
    starts.push_back(data.size());
    return starts;
}

TurnError turnError(const TdNetwork& net, const std::vector<LabelledPosition>& data,
                    bool splitTurns) {
    const std::vector<std::size_t> starts = turnStarts(data, splitTurns);
    TurnError error;
    double squares = 0.0;
    long counted = 0;
    long agreed = 0;
    for (std::size_t t = 0; t + 1 < starts.size(); ++t) {
        if (starts[t + 1] - starts[t] < 2) continue;
        std::vector<float> own;
        std::vector<float> labelled;
        for (std::size_t i = starts[t]; i < starts[t + 1]; ++i) {
            own.push_back(moneyEquity(net.evaluate(encodeKey(data[i].key))));
            labelled.push_back(moneyEquity(data[i].outcomes));
        }
        // The side on roll after the move is the rival when the user moved.
        const float sign = data[starts[t]].key.cells[28] == 0 ? 1.0f : -1.0f;
        const auto best = [&](const std::vector<float>& v) {
            return sign > 0 ? std::max_element(v.begin(), v.end()) - v.begin()
                            : std::min_element(v.begin(), v.end()) - v.begin();
        };
        agreed += best(own) == best(labelled) ? 1 : 0;
        ++error.turns;
        own = centred(own);
        labelled = centred(labelled);
        for (std::size_t i = 0; i < own.size(); ++i) {
            squares += (own[i] - labelled[i]) * (own[i] - labelled[i]);
            ++counted;
        }
    }
    if (counted > 0) {
        error.rms = std::sqrt(squares / static_cast<double>(counted));
        error.bestAgreed = static_cast<double>(agreed) / static_cast<double>(error.turns);
    }
    return error;
}

std::string describe(const LabelError& e) {
    char text[128];
    std::snprintf(text, sizeof text, "equity error %.4f (rms %.4f) outcome mse %.5f",
                  e.equityMeanAbs, e.equityRms, e.outcomeMse);
    return text;
}

}  // namespace train
