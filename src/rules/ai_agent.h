#pragma once

// The floating-point build of FANN; its C++ wrapper needs the C API declared first.
#include <floatfann.h>

#include <fann_cpp.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/backgammon_move.h"

namespace table {
class board_container;
}

// The rules engine and computer opponent: a compact copy of the table, legal
// move enumeration with apply and undo, network evaluation of candidates, the
// move-choice policies and the doubling decisions.
//
// Sides are plain ints: 0 the user (moves 23 -> 0), 1 the rival (0 -> 23).
class AIAgent {
public:
    using Stacks = std::vector<std::vector<int>>;
    using MoveList = std::vector<BackgammonMove>;
    using Dice = std::vector<int>;

    static constexpr int kFeatureCount = 294;

    AIAgent() = default;
    AIAgent(const AIAgent&) = delete;
    AIAgent& operator=(const AIAgent&) = delete;

    // --- Position and move generation -----------------------------------
    // Every legal move of the rival (rollDiceOver) or of the user for the
    // dice still unplayed (rollDiceOverForPlayer), using as many dice as can
    // be used; empty when no die can be played, when every die is played
    // already, or when the roll is not two dice of 1..6. Each loads the
    // table's position first.
    MoveList rollDiceOver(const Dice& dice, const table::board_container& table);
    MoveList rollDiceOverForPlayer(const Dice& dice, const Dice& remainingDice,
                                   const table::board_container& table);
    // The same enumerations from the three read-outs directly (tools, tests).
    MoveList rollDiceOver(const Dice& dice, const Stacks& boardMap, const Stacks& hitMap,
                          const Stacks& collectMap);
    MoveList rollDiceOverForPlayer(const Dice& dice, const Dice& remainingDice,
                                   const Stacks& boardMap, const Stacks& hitMap,
                                   const Stacks& collectMap);

    void findMoves(const Dice& dice, int dieIndex, const BackgammonMove& partial, MoveList& out,
                   int side);
    bool canEnterPieceFromBarToBoard(int die, int side) const;
    void enterPieceFromBarToBoard(int die, int side, const Dice& dice, int dieIndex,
                                  const BackgammonMove& partial, MoveList& out);
    bool allowedToRemovePiecesFromBoard(int side) const;
    bool canRemovePieceFromBoard(int side, int die, int point) const;
    void removePieceFromBoard(int side, int point, int die, const Dice& dice, int dieIndex,
                              const BackgammonMove& partial, MoveList& out);
    bool isValidMove(int side, int source, int target) const;
    void makeOrdinaryMove(int side, int die, int point, const Dice& dice, int dieIndex,
                          const BackgammonMove& partial, MoveList& out);
    int whichDieIsConsumed(int side, int die, const Dice& dice, int dieIndex) const;

    HitRecord takeAction(const BackgammonMove& move, int side);
    void undoAction(const BackgammonMove& move, int side, const HitRecord& hits);

    // Replaces the position wholesale with the table's three read-outs. Read-outs
    // of the wrong shape are cut or padded to 24 points and two stacks per side.
    void loadPosition(const Stacks& boardMap, const Stacks& hitMap, const Stacks& collectMap);
    // True once a position of the table's shape is held (a new agent holds none).
    bool hasPosition() const;

    // --- Network evaluation -----------------------------------------------
    int initWithCheckpoint(const std::string& checkpointId);
    std::vector<float> extractFeatures(int sideToMove) const;
    // The value of the position after `move` for `side`, in the network's
    // output range; the position is restored before it returns.
    float scoreMove(const BackgammonMove& move, int side);
    bool hasNetwork() const;

    // --- Move choice policies ---------------------------------------------
    BackgammonMove getAction(const MoveList& candidates, const Stacks& boardMap,
                             const Stacks& hitMap, const Stacks& collectMap, const Dice& roll,
                             int side);
    BackgammonMove getActionThresholdedRandomSecondBest(const MoveList& candidates,
                                                        const Stacks& boardMap,
                                                        const Stacks& hitMap,
                                                        const Stacks& collectMap,
                                                        const Dice& roll, int side,
                                                        float threshold);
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
    bool isThereContactBetweenPlayers() const;
    int getEnterHomeCountForMoveAndPlayer(int side, const BackgammonMove& move) const;
    int getSumOfIndexesOfMovingPieces(const BackgammonMove& move) const;

    // --- Doubling decisions (pip counts: first the user's, then the rival's)
    bool doesAgentWantDoubling(const table::board_container& table,
                               const std::pair<int, int>& pips) const;
    bool doesAgentAcceptDoubling(const table::board_container& table,
                                 const std::pair<int, int>& pips) const;

    // The position, in the layout of the table's read-outs; all empty until
    // the first position is loaded.
    FANN::neural_net network;
    Stacks board;
    Stacks bar;
    Stacks removed;
    Dice dice;

private:
    MoveList enumerate(const Dice& steps, int side);
    // Both orders of a non-double roll, then the larger die alone, then the smaller.
    MoveList enumerateNonDouble(int first, int second, int side);
    MoveList enumerateDoubles(int die, int maxCount, int side);
    // Performs one step on the position, recurses for the remaining dice and
    // takes the step back exactly.
    void stepAndRecurse(int side, int source, int target, int die, const Dice& steps,
                        int dieIndex, const BackgammonMove& partial, MoveList& out);
    bool holdsOwnChecker(int side, int point) const;
};
