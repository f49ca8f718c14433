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
    // Weight of the turn loss (cross-entropy only): within each run of
    // consecutive positions with the same side on roll (the candidates of
    // one turn, see LabelSettings::candidates) the network's equities, less
    // their mean, are moved towards the labels' equities less theirs, half
    // the squared difference each. That difference decides which move level
    // 2 plays, whatever the equities' common level. Zero: every position on
    // its own, in a shuffled order of positions.
    float rankWeight = 0.0f;
    // Above zero, the turn loss is instead the cross-entropy between the
    // chances softmax(equity / temperature) of the labels' and of the
    // network's candidates: it weighs the few best candidates, among which
    // the choice is made, far above the rest.
    float rankTemperature = 0.0f;
    // With the turn loss: a run of one side's positions is also cut where
    // two neighbours cannot be candidates of one turn (mayShareTurn), so
    // turns of one side with the other's turn between them left out are
    // learnt each on its own instead of as one.
    bool splitTurns = false;
    // Units (turns with the turn loss, else positions) learnt together: the
    // shuffled order is cut into minibatches of this many, whose steps are
    // all computed with the weights at the minibatch's start and then added
    // to them, so they can be computed on several threads. 1 is the plain
    // sequential fit, one step after the other.
    int batch = 1;
};

// Supervised training of the network on labelled positions: one gradient
// step of the squared error per position, in an order shuffled afresh each
// epoch from the seed and the epoch's number.
class SupervisedTrainer {
  public:
    static constexpr int kMaxBatch = 4096;

    SupervisedTrainer(const TdNetwork& start, const FitSettings& settings);

    // One pass over `data`; returns the mean squared error of the outcomes
    // seen during the pass (before each step; with minibatches, at each
    // minibatch's start). With a turn loss the turns are shuffled, each
    // learnt whole.
    double runEpoch(const std::vector<LabelledPosition>& data);
    // The threads that share the work of a minibatch (not of the sequential
    // fit, batch 1). The weights do not depend on their number, so it is
    // not a setting of the fit and not kept in the checkpoint.
    void setThreads(int threads) { threads_ = threads < 1 ? 1 : threads; }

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
    // One step for each position of data[begin, end), seen from the other
    // side when `mirror`; adds the squared outcome errors to `squares`.
    void learnTurn(const std::vector<LabelledPosition>& data, std::size_t begin, std::size_t end,
                   bool mirror, float alpha, double& squares);
    // The turns (or positions) order[..] cut into minibatches of
    // settings_.batch, each learnt at once on threads_ threads; returns the
    // squared outcome errors.
    double learnMinibatches(const std::vector<LabelledPosition>& data,
                            const std::vector<std::size_t>& starts,
                            const std::vector<std::uint32_t>& order, float alpha);
    // The steps of data[begin, end), and then of its mirrored positions when
    // mirroring, with the current weights, into steps[first, ...); adds the
    // squared outcome errors to `squares`.
    void prepareTurn(const std::vector<LabelledPosition>& data, std::size_t begin, std::size_t end,
                     float alpha, std::vector<PendingStep>& steps, std::size_t first,
                     double& squares) const;

    FitSettings settings_;
    TdNetwork network_;
    int epochsDone_ = 0;
    int threads_ = 1;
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
// The starts of the runs of consecutive positions with the same side on
// roll, cut also where neighbours cannot share a turn when `splitTurns`,
// and data.size() at the end.
std::vector<std::size_t> turnStarts(const std::vector<LabelledPosition>& data,
                                    bool splitTurns = false);
// Over the runs of two or more positions: the root mean square of the
// network's equity less its run's mean against the same of the labels, and
// the share of runs whose best candidate for the side that moved is the
// labels' best.
struct TurnError {
    long turns = 0;
    double rms = 0.0;
    double bestAgreed = 0.0;
};
TurnError turnError(const TdNetwork& net, const std::vector<LabelledPosition>& data,
                    bool splitTurns = false);
// "equity error 0.0412 (rms 0.0631) outcome mse 0.00182".
std::string describe(const LabelError& error);

}  // namespace train
