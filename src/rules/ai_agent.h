#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/board_position.h"
#include "rules/evaluator.h"
#include "rules/fallback_evaluator.h"
#include "rules/network_evaluator.h"
#include "rules/position_encoding.h"

namespace table {
class board_container;
}

// The computer opponent: the rules engine's position and moves, judged by an
// evaluator (the loaded network, or the built-in fallback without one), the
// move-choice policies of its levels and the doubling decisions.
class AIAgent : public BoardPosition {
  public:
    static constexpr int kFeatureCount = kNetworkInputCount;

    // A new agent holds no position and plays on the fallback evaluation.
    AIAgent();
    AIAgent(const AIAgent&) = delete;
    AIAgent& operator=(const AIAgent&) = delete;

    // --- Network evaluation -----------------------------------------------
    // Provisions the network of the checkpoint into the writable directory
    // and loads it; 1 when it plays on the network from now on, 0 when it
    // plays on the fallback.
    int initWithCheckpoint(const std::string& checkpointId);
    // Where the checkpoint's network copy lives in the writable directory,
    // once a match has provisioned it.
    static std::string checkpointNetworkPath(const std::string& checkpointId);
    // Plays on `evaluator` from now on, which must outlive that use.
    void useEvaluator(Evaluator& evaluator);
    Evaluator& evaluator() { return *evaluator_; }
    bool hasNetwork() const;

    std::vector<float> extractFeatures(int sideToMove) const;
    // The value, for `mover`, of the current position just after `mover` has
    // moved (the other side on roll), in the evaluator's range (0..1 for the
    // shipped network); 0, the worst, when the evaluation fails.
    float positionValueAfterMove(int mover);
    // The value for `side` of the position after `move`; the position is
    // restored before it returns.
    float scoreMove(const BackgammonMove& move, int side);
    // An evaluation's value for `mover`: the rival's value or its complement,
    // 0 when it is not a number.
    static float valueFor(int mover, const Evaluation& evaluation);

    // --- Move choice policies ---------------------------------------------
    BackgammonMove getAction(const MoveList& candidates, const Stacks& boardMap,
                             const Stacks& hitMap, const Stacks& collectMap, const Dice& roll,
                             int side);
    BackgammonMove getActionThresholdedRandomSecondBest(const MoveList& candidates,
                                                        const Stacks& boardMap,
                                                        const Stacks& hitMap,
                                                        const Stacks& collectMap, const Dice& roll,
                                                        int side, float threshold);
    BackgammonMove getActionConsideringIncludedRules(const MoveList& candidates,
                                                     const Stacks& boardMap, const Stacks& hitMap,
                                                     const Stacks& collectMap, const Dice& roll,
                                                     int side);
    BackgammonMove getActionThresholdedRandomSecondBestConsideringIncludedRules(
        const MoveList& candidates, const Stacks& boardMap, const Stacks& hitMap,
        const Stacks& collectMap, const Dice& roll, int side, float threshold);

    int getBearOffCountForMove(const BackgammonMove& move) const;
    int getNumberOfBearableDice(int side) const;
    int getNumberOfHittableBlotsInPlayersHomeBoard(int side) const;
    int getEnterHomeCountForMoveAndPlayer(int side, const BackgammonMove& move) const;
    int getSumOfIndexesOfMovingPieces(const BackgammonMove& move) const;

    // --- Doubling decisions (pip counts: first the user's, then the rival's)
    bool doesAgentWantDoubling(const table::board_container& table,
                               const std::pair<int, int>& pips) const;
    bool doesAgentAcceptDoubling(const table::board_container& table,
                                 const std::pair<int, int>& pips) const;

  private:
    FallbackEvaluator fallback_;
    std::unique_ptr<NetworkEvaluator> checkpointNetwork_;
    Evaluator* evaluator_ = &fallback_;
};
