#include <unordered_map>
#include <vector>

#include "platform/services/random.h"
#include "rules/ai_agent.h"
#include "rules/network_input_key.h"
#include "table/board_geometry.h"
#include "table/owner_id.h"

// How the computer opponent picks its move among the legal ones: by the
// network's rating, with an optional near-tie coin flip for the weaker
// levels, and with fixed rules for bearing off and for the pure race.

namespace {

using table::geometry::in_home;
using table::geometry::point_at_distance;

constexpr int kPoints = table::geometry::kPointCount;
constexpr int kCheckers = table::geometry::kCheckersPerSide;

// The ratings of one decision's candidates, in list order, from one batch
// of evaluations. A turn lists the same resulting position many times
// (doubles, both dice orders); each distinct position is evaluated once,
// which changes nothing since equal positions rate equal.
struct CandidateRatings {
    std::vector<float> scores;
    // The earliest of the best-rated candidates. Used when no candidate
    // rates above zero (a position lost for certain): passing instead would
    // be an illegal move, so the best of them is played.
    std::size_t earliestBest = 0;
};

CandidateRatings rateCandidates(AIAgent& agent, const AIAgent::MoveList& candidates, int side) {
    std::vector<NetworkInputKey> distinct;
    std::unordered_map<NetworkInputKey, std::size_t, NetworkInputKeyHash> indexOf;
    std::vector<std::size_t> positionOf;
    positionOf.reserve(candidates.size());
    for (const auto& move : candidates) {
        const HitRecord hits = agent.takeAction(move, side);
        const NetworkInputKey key = networkInputKeyOf(agent, 1 - side);
        agent.undoAction(move, side, hits);
        const auto [found, added] = indexOf.emplace(key, distinct.size());
        if (added) {
            distinct.push_back(key);
        }
        positionOf.push_back(found->second);
    }
    std::vector<Evaluation> evaluations(distinct.size());
    agent.evaluator().evaluate(distinct, evaluations);

    CandidateRatings ratings;
    ratings.scores.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        ratings.scores.push_back(AIAgent::valueFor(side, evaluations[positionOf[i]]));
        if (ratings.scores[i] > ratings.scores[ratings.earliestBest]) {
            ratings.earliestBest = i;
        }
    }
    return ratings;
}

// The counts that decide whether the side is bearing off, and whether the
// other side can still hit it there.
struct BearOffStage {
    bool bearingOff = false;
    bool opponentCanHit = false;
};

BearOffStage bearOffStage(const AIAgent& agent, int side) {
    int ownHome = 0;
    int opponentInHome = 0;
    for (int point = 0; point < kPoints; ++point) {
        if (in_home(side, point)) {
            ownHome += agent.checkersOn(side, point);
            opponentInHome += agent.checkersOn(1 - side, point);
        }
    }
    const int ownOff = static_cast<int>(agent.removed[static_cast<std::size_t>(side)].size());
    const int opponentBar = static_cast<int>(agent.bar[static_cast<std::size_t>(1 - side)].size());
    return {ownHome + ownOff == kCheckers, opponentInHome + opponentBar > 0};
}

// Most checkers off, then most dice that could bear off next; earliest of equals.
BackgammonMove safeBearOff(AIAgent& agent, const AIAgent::MoveList& candidates, int side) {
    // The list must not be empty, which ruleLayeredChoice ensures. Starting the kept counts at -1
    // makes the first candidate win its comparison, as real counts are 0 or more.
    std::size_t kept = 0;
    int keptOff = -1;
    int keptDice = -1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const BackgammonMove& move = candidates[i];
        const HitRecord hits = agent.takeAction(move, side);
        const int off = agent.getBearOffCountForMove(move);
        // Depends on the position after the move, so it has to be read between takeAction and
        // undoAction; the count of checkers off comes from the steps alone.
        const int dice = agent.getNumberOfBearableDice(side);
        agent.undoAction(move, side, hits);
        if (off > keptOff || (off == keptOff && dice > keptDice)) {
            kept = i;
            keptOff = off;
            keptDice = dice;
        }
    }
    return candidates[kept];
}

// Fewest blots the other side could hit, then most off, then most bearable dice.
BackgammonMove bearOffUnderContact(AIAgent& agent, const AIAgent::MoveList& candidates, int side) {
    std::size_t kept = 0;
    // One more than the six points of a home board can hold as blots, so the first candidate is
    // accepted whatever its count.
    int keptBlots = 7;
    int keptOff = -1;
    int keptDice = -1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const BackgammonMove& move = candidates[i];
        const HitRecord hits = agent.takeAction(move, side);
        const int blots = agent.getNumberOfHittableBlotsInPlayersHomeBoard(side);
        const int off = agent.getBearOffCountForMove(move);
        const int dice = agent.getNumberOfBearableDice(side);
        agent.undoAction(move, side, hits);
        const bool better =
            blots < keptBlots ||
            (blots == keptBlots && (off > keptOff || (off == keptOff && dice > keptDice)));
        if (better) {
            kept = i;
            keptBlots = blots;
            keptOff = off;
            keptDice = dice;
        }
    }
    return candidates[kept];
}

// Most off, then most checkers brought home, then the rearmost checkers moved.
BackgammonMove raceMove(const AIAgent& agent, const AIAgent::MoveList& candidates, int side) {
    // No move is applied here, as the three measures read only the steps. The bar cannot appear as
    // a source in this stage, because a checker on it counts as contact.
    std::size_t kept = 0;
    int keptOff = -1;
    int keptHome = -1;
    int keptSources = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const BackgammonMove& move = candidates[i];
        const int off = agent.getBearOffCountForMove(move);
        const int home = agent.getEnterHomeCountForMoveAndPlayer(side, move);
        const int sources = agent.getSumOfIndexesOfMovingPieces(move);
        // Side 0 travels towards lower points and side 1 towards higher ones, so the rearmost
        // checkers have the larger sum for side 0 and the smaller for side 1. For side 0, sources
        // 20 and 18 (38) beat 20 and 12 (32).
        const bool rearmost = side == 1 ? sources < keptSources : sources > keptSources;
        const bool better = off > keptOff || (off == keptOff && home > keptHome) ||
                            (off == keptOff && home == keptHome && rearmost);
        if (better) {
            kept = i;
            keptOff = off;
            keptHome = home;
            keptSources = sources;
        }
    }
    return candidates[kept];
}

// The network decides only while the sides are in contact: bearing off and
// the pure race are played by fixed rules.
template <typename ContactPolicy>
BackgammonMove ruleLayeredChoice(AIAgent& agent, const AIAgent::MoveList& candidates, int side,
                                 const ContactPolicy& contactPolicy) {
    // Must come before the stage is worked out: the side indexes the bar and removed stacks, and
    // the rule choosers return an element of the list without testing for an empty one.
    if (candidates.empty() || !is_side(side)) {
        return {};
    }
    const BearOffStage stage = bearOffStage(agent, side);
    // Tested before contact, so a side bearing off against a checker that can still hit it gets
    // the cautious rule and not the rating.
    if (stage.bearingOff) {
        return stage.opponentCanHit ? bearOffUnderContact(agent, candidates, side)
                                    : safeBearOff(agent, candidates, side);
    }
    if (agent.isThereContactBetweenPlayers()) {
        return contactPolicy();
    }
    return raceMove(agent, candidates, side);
}

}  // namespace

BackgammonMove AIAgent::getAction(const MoveList& candidates, const Stacks& boardMap,
                                  const Stacks& hitMap, const Stacks& collectMap,
                                  const Dice& /*roll*/, int side) {
    loadPosition(boardMap, hitMap, collectMap);
    if (candidates.empty() || !is_side(side)) {
        return {};
    }
    const CandidateRatings ratings = rateCandidates(*this, candidates, side);
    const BackgammonMove* best = nullptr;
    float bestScore = 0.0f;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (ratings.scores[i] > bestScore) {
            best = &candidates[i];
            bestScore = ratings.scores[i];
        }
    }
    return best != nullptr ? *best : candidates[ratings.earliestBest];
}

BackgammonMove AIAgent::getActionThresholdedRandomSecondBest(
    const MoveList& candidates, const Stacks& boardMap, const Stacks& hitMap,
    const Stacks& collectMap, const Dice& /*roll*/, int side, float threshold) {
    loadPosition(boardMap, hitMap, collectMap);
    if (candidates.empty() || !is_side(side)) {
        return {};
    }
    const CandidateRatings ratings = rateCandidates(*this, candidates, side);
    const BackgammonMove* best = nullptr;
    const BackgammonMove* second = nullptr;
    float bestScore = 0.0f;
    float secondScore = 0.0f;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const float score = ratings.scores[i];
        if (score > bestScore) {
            second = best;
            secondScore = bestScore;
            best = &candidates[i];
            bestScore = score;
        } else if (score != bestScore && score > secondScore) {
            second = &candidates[i];
            secondScore = score;
        }
    }
    const BackgammonMove& bestMove = best != nullptr ? *best : candidates[ratings.earliestBest];
    if (candidates.size() == 1 || bestScore >= secondScore + threshold) {
        return bestMove;
    }
    if (engine::Random::uniformInt(0, 1) == 1 || second == nullptr) {
        return bestMove;
    }
    return *second;
}

BackgammonMove AIAgent::getActionConsideringIncludedRules(const MoveList& candidates,
                                                          const Stacks& boardMap,
                                                          const Stacks& hitMap,
                                                          const Stacks& collectMap,
                                                          const Dice& roll, int side) {
    // The stage is judged from the loaded position before any rating starts, so this load is
    // needed even though the contact choice loads the same maps again.
    loadPosition(boardMap, hitMap, collectMap);
    return ruleLayeredChoice(*this, candidates, side, [&] {
        return getAction(candidates, boardMap, hitMap, collectMap, roll, side);
    });
}

BackgammonMove AIAgent::getActionThresholdedRandomSecondBestConsideringIncludedRules(
    const MoveList& candidates, const Stacks& boardMap, const Stacks& hitMap,
    const Stacks& collectMap, const Dice& roll, int side, float threshold) {
    loadPosition(boardMap, hitMap, collectMap);
    return ruleLayeredChoice(*this, candidates, side, [&] {
        return getActionThresholdedRandomSecondBest(candidates, boardMap, hitMap, collectMap, roll,
                                                    side, threshold);
    });
}

int AIAgent::getBearOffCountForMove(const BackgammonMove& move) const {
    int count = 0;
    for (const auto& step : move.steps) {
        count += step[1] == BackgammonMove::REMOVED ? 1 : 0;
    }
    return count;
}

int AIAgent::getNumberOfBearableDice(int side) const {
    if (!hasPosition()) {
        return 0;
    }
    int count = 0;
    for (int v = 1; v <= table::geometry::kHighestDie; ++v) {
        const int point = point_at_distance(side, v);
        bool fartherChecker = false;
        // Home-board points at distance v or farther from bearing off.
        for (int distance = v; distance <= table::geometry::kHighestDie; ++distance) {
            const int p = point_at_distance(side, distance);
            fartherChecker = fartherChecker || checkersOn(side, p) > 0;
        }
        if (checkersOn(side, point) > 0 || !fartherChecker) {
            ++count;
        }
    }
    return count;
}

int AIAgent::getNumberOfHittableBlotsInPlayersHomeBoard(int side) const {
    if (!hasPosition() || !is_side(side)) {
        return 0;
    }
    const int other = 1 - side;
    const bool otherOnBar = !bar[static_cast<std::size_t>(other)].empty();
    int count = 0;
    for (int point = 0; point < kPoints; ++point) {
        if (!in_home(side, point) || checkersOn(side, point) != 1) {
            continue;
        }
        // The other side's checkers still behind the blot in its own direction.
        bool behind = otherOnBar;
        const int first = side == 0 ? 0 : point + 1;
        const int last = side == 0 ? point - 1 : kPoints - 1;
        for (int p = first; p <= last && !behind; ++p) {
            behind = checkersOn(other, p) > 0;
        }
        count += behind ? 1 : 0;
    }
    return count;
}

int AIAgent::getEnterHomeCountForMoveAndPlayer(int side, const BackgammonMove& move) const {
    if (!is_side(side)) {
        return 0;
    }
    int count = 0;
    for (const auto& step : move.steps) {
        const int source = step[0];
        const int target = step[1];
        // A checker taken off is counted by getBearOffCountForMove, which raceMove ranks higher,
        // so it is not counted as brought home as well.
        if (target == BackgammonMove::REMOVED) {
            continue;
        }
        // A checker entering from the bar lands in the other side's home,
        // never in its own.
        count += in_home(side, target) && !in_home(side, source) ? 1 : 0;
    }
    return count;
}

// Works per step, not per checker: one checker going 10 to 7 to 4 adds 10 and 7, while two
// checkers leaving 10 add 20.
int AIAgent::getSumOfIndexesOfMovingPieces(const BackgammonMove& move) const {
    int sum = 0;
    for (const auto& step : move.steps) {
        sum += step[0];
    }
    return sum;
}
