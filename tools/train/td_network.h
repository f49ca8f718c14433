#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "rules/evaluator.h"
#include "sparse_features.h"

namespace train {

// The five outcome probabilities the trainer learns, all for the rival:
// win, gammon win, backgammon win, gammon loss, backgammon loss (each joint,
// so a gammon win is counted in the win as well).
constexpr int kOutcomeCount = 5;
using Outcomes = Chances;
static_assert(std::tuple_size_v<Outcomes> == kOutcomeCount);

// The outcomes of the mirrored position (see `mirrored`): the rival's win is
// the user's, and the gammon and backgammon chances change sides.
inline Outcomes mirroredOutcomes(const Outcomes& p) {
    return chancesForUser(p);
}

// The rival's cubeless money equity of five outcome probabilities, -3..3.
using ::moneyEquity;
// The same equity mapped to 0..1, the value the shipped network outputs.
float normalisedEquity(const Outcomes& p);

// One gradient step computed with a network's weights but not yet taken, so
// that the steps of many positions can be computed at once against the same
// weights and then added together (TdNetwork::prepareStep, addSteps).
struct PendingStep {
    // The inputs the step was computed for: the first-layer rows it changes.
    std::vector<SparseFeatures::Entry> inputs;
    // The hidden activations, and the step of the hidden biases (the step
    // of an input row is its input value times this).
    std::vector<float> hidden;
    std::vector<float> hiddenStep;
    // The steps of the output biases (times `hidden`: of the output rows).
    Outcomes outputStep{};
};

// The trainer's own float network: 294 inputs -> hidden (logistic) -> five
// logistic outputs. Inputs are sparse, so the first layer is stored input
// major and only the active rows are touched in both directions.
class TdNetwork {
  public:
    TdNetwork() = default;
    TdNetwork(int hidden, std::uint32_t seed);

    int hiddenCount() const { return hidden_; }

    // Runs the network; `hiddenOut` (hiddenCount() floats) receives the
    // hidden activations for a following update.
    Outcomes evaluate(const SparseFeatures& x, std::vector<float>& hiddenOut) const;
    Outcomes evaluate(const SparseFeatures& x) const;

    // One gradient step of the loss between the outputs on `x` and `target`,
    // with learning rate `alpha`: the squared error, or the cross-entropy,
    // whose steps do not fade for outputs near 0 or 1 (rare gammons and
    // backgammons).
    enum class Loss { SquaredError, CrossEntropy };
    void learn(const SparseFeatures& x, const Outcomes& target, float alpha,
               Loss loss = Loss::SquaredError);
    // The same step computed with these weights but added to `into`, which
    // may be this network or a zeroed copy that gathers several steps.
    void learnInto(const SparseFeatures& x, const Outcomes& target, float alpha, TdNetwork& into,
                   Loss loss = Loss::SquaredError) const;
    void zeroWeights();
    void addWeights(const TdNetwork& delta);

    // The step `learn` takes on `x` towards `target`, kept in `step`
    // rather than made: `outputs` and step.hidden must come from
    // evaluate(x, step.hidden) with these weights, so a caller that has
    // evaluated `x` already does not evaluate it again.
    void prepareStep(const SparseFeatures& x, const Outcomes& outputs, const Outcomes& target,
                     float alpha, Loss loss, PendingStep& step) const;
    // The weights in rows of hiddenCount() (the output biases go with their
    // rows): the 294 input rows of the first layer, the hidden biases, then
    // the five outputs' rows. Every step changes the last six; an input row
    // only when the step's position sets that input.
    static constexpr int kWeightRows = 294 + 1 + kOutcomeCount;
    // Adds steps[0, count), in that order, to the rows [firstRow, endRow).
    // Calls for disjoint ranges, one per thread, change disjoint weights, and
    // each weight takes its steps in the same order however the rows are
    // shared out, so the sum does not depend on it.
    void addSteps(const std::vector<PendingStep>& steps, std::size_t count, int firstRow,
                  int endRow);

    // The binary checkpoint format of the trainer (weights only).
    bool save(std::ostream& out) const;
    bool load(std::istream& in);

    // Writes the network as a FANN floating-point text file whose single
    // output is normalisedEquity of the five outcomes:
    // 294 -> hidden (sigmoid) -> 5 (sigmoid) -> 1 (linear).
    bool exportFann(const std::string& path) const;
    // Reads a file of that layout back (any hidden size); false for any
    // other file, leaving the network as it was.
    bool importFann(const std::string& path);

    // A network of `hidden` units whose first units are this one's and whose
    // added units start with small random inputs and no say in the outputs,
    // so it rates every position exactly as this one does.
    TdNetwork widened(int hidden, std::uint32_t seed) const;

  private:
    static TdNetwork zeroed(int hidden);
    // Adds one step to the rows [firstRow, endRow) (see addSteps).
    void addStep(const PendingStep& step, int firstRow, int endRow);

    int hidden_ = 0;
    std::vector<float> inputWeights_;   // [input][hidden]
    std::vector<float> hiddenBias_;     // [hidden]
    std::vector<float> outputWeights_;  // [output][hidden]
    std::array<float, kOutcomeCount> outputBias_{};
};

// Writes a checkpoint atomically: one text line `header`, then the weights.
bool writeCheckpoint(const std::string& path, const std::string& header, const TdNetwork& network);

}  // namespace train
