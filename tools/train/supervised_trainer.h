#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "position_record.h"
#include "td_network.h"

namespace train {

struct FitSettings {
    int epochs = 10;
    // Learning rate of the first epoch, falling linearly to alphaFinal in
    // the last.
    float alpha = 0.01f;
    float alphaFinal = 0.001f;
    // Also learn every position seen from the other side.
    bool mirror = true;
    std::uint32_t seed = 1;
    TdNetwork::Loss loss = TdNetwork::Loss::SquaredError;
};

// Supervised training of the network on labelled positions: one gradient
// step of the squared error per position, in an order shuffled afresh each
// epoch from the seed and the epoch's number.
class SupervisedTrainer {
  public:
    SupervisedTrainer(const TdNetwork& start, const FitSettings& settings);

    // One pass over `data`; returns the mean squared error of the outcomes
    // seen during the pass (before each step).
    double runEpoch(const std::vector<LabelledPosition>& data);

    int epochsDone() const { return epochsDone_; }
    float currentAlpha() const;
    const TdNetwork& network() const { return network_; }
    const FitSettings& settings() const { return settings_; }
    // Changes the number of epochs in all, e.g. to go on with a finished fit.
    void setEpochs(int epochs) { settings_.epochs = epochs; }

    // The weights, the settings and the epochs done: a run resumed from it
    // continues exactly as a straight one.
    bool saveCheckpoint(const std::string& path) const;
    bool loadCheckpoint(const std::string& path);

  private:
    FitSettings settings_;
    TdNetwork network_;
    int epochsDone_ = 0;
};

// The network's errors on labelled positions: mean absolute and root mean
// square difference of the rival's money equity, and the mean squared error
// of the five outcomes.
struct LabelError {
    long positions = 0;
    double equityMeanAbs = 0.0;
    double equityRms = 0.0;
    double outcomeMse = 0.0;
};
LabelError errorOn(const TdNetwork& net, const std::vector<LabelledPosition>& data);
// "equity error 0.0412 (rms 0.0631) outcome mse 0.00182".
std::string describe(const LabelError& error);

}  // namespace train
