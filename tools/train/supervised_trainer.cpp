#include "supervised_trainer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>

namespace train {

namespace {

constexpr char kCheckpointTag[] = "BGFIT2";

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
    std::vector<std::uint32_t> order(data.size());
    std::iota(order.begin(), order.end(), 0u);
    std::seed_seq seq{settings_.seed, static_cast<std::uint32_t>(epochsDone_), 0xf17u};
    std::mt19937 rng(seq);
    std::shuffle(order.begin(), order.end(), rng);
    const float alpha = currentAlpha();
    double squares = 0.0;
    long steps = 0;
    const auto learn = [&](const SparseFeatures& x, const Outcomes& target) {
        const Outcomes before = network_.evaluate(x);
        for (std::size_t k = 0; k < kOutcomeCount; ++k) {
            const double d = before[k] - target[k];
            squares += d * d;
        }
        ++steps;
        network_.learn(x, target, alpha, settings_.loss);
    };
    for (const std::uint32_t i : order) {
        const LabelledPosition& p = data[i];
        const SparseFeatures x = encodeKey(p.key);
        learn(x, p.outcomes);
        if (settings_.mirror) {
            learn(mirrored(x), mirroredOutcomes(p.outcomes));
        }
    }
    ++epochsDone_;
    return steps > 0 ? squares / static_cast<double>(steps * kOutcomeCount) : 0.0;
}

bool SupervisedTrainer::saveCheckpoint(const std::string& path) const {
    std::ostringstream header;
    header << kCheckpointTag << ' ' << settings_.epochs << ' ' << settings_.alpha << ' '
           << settings_.alphaFinal << ' ' << (settings_.mirror ? 1 : 0) << ' ' << settings_.seed
           << ' ' << epochsDone_ << ' ' << static_cast<int>(settings_.loss);
    return writeCheckpoint(path, header.str(), network_);
}

bool SupervisedTrainer::loadCheckpoint(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string tag;
    FitSettings settings;
    int mirror = 0;
    int epochs = 0;
    int loss = 0;
    if (!(in >> tag) || tag != kCheckpointTag ||
        !(in >> settings.epochs >> settings.alpha >> settings.alphaFinal >> mirror >>
          settings.seed >> epochs >> loss) ||
        epochs < 0 || loss < 0 || loss > 1) {
        return false;
    }
    in.get();  // the newline before the weights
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

std::string describe(const LabelError& e) {
    char text[128];
    std::snprintf(text, sizeof text, "equity error %.4f (rms %.4f) outcome mse %.5f",
                  e.equityMeanAbs, e.equityRms, e.outcomeMse);
    return text;
}

}  // namespace train
