/*
 * Chooses one move from a list of candidates for a given side. Each public choice first loads the
 * position, because the rating and the rules below read the agent's board, bar and removed stacks
 * instead of taking them as arguments. Candidates are tried on that shared position, measured and
 * undone before the next one, so a take without its matching undo would corrupt the later ratings.
 * The rule-based entry points decide the stage first (bearing off, contact or race) and fall
 * through to a rating choice only in contact. Ties go to the earlier candidate, so the order of
 * the list matters.
 */
#include <unordered_map>

#include "platform/services/random.h"
#include "rules/ai_agent.h"
#include "rules/network_evaluation.h"
#include "rules/network_input_key.h"
#include "table/board_geometry.h"
#include "table/owner_id.h"

// How the computer opponent picks its move among the legal ones: by the
// network's rating, with an optional near-tie coin flip for the weaker
// levels, and with fixed rules for bearing off and for the pure race.

namespace {

using table::geometry::in_home;
using table::geometry::point_at_distance;

constexpr int kPoints = table::geometry::POINT_COUNT;
constexpr int kCheckers = table::geometry::CHECKERS_PER_SIDE;

// A stack belongs to one side, told by its first entry, so the count is 0 both for an empty point
// and for one held by the other side. The side and the point must be valid, as neither is checked
// here.
int checkersOf(const AIAgent& agent, int side, int point) {
    const auto& stack = agent.board[static_cast<std::size_t>(point)];
    return !stack.empty() && stack.front() == side ? static_cast<int>(stack.size()) : 0;
}

// Rates candidates for one decision. A turn lists the same resulting
// position many times (doubles, both dice orders); its rating is computed
// once and reused, which changes nothing since equal positions rate equal.
class CandidateScorer {
  public:
    CandidateScorer(AIAgent& agent, int side) : agent_(agent), side_(side) {}

    // Leaves the agent's position as it found it. The address of the move is kept for
    // earliestBest, so the caller must pass elements of a list that outlives the scorer, not
    // temporaries.
    float score(const BackgammonMove& move) {
        const HitRecord hits = agent_.takeAction(move, side_);
        // The key is taken after the move and with the other side to roll, the same state that
        // positionValueAfterMove rates. Taken before takeAction, it would be the same for all
        // candidates.
        const NetworkInputKey key = networkInputKeyOf(agent_, 1 - side_);
        const auto found = known_.find(key);
        float value = 0.0f;
        if (found != known_.end()) {
            value = found->second;
        } else {
            value = positionValueAfterMove(agent_, side_);
            known_.emplace(key, value);
        }
        agent_.undoAction(move, side_, hits);
        // The null test lets the first candidate in even when it rates 0, which the comparison
        // alone would refuse. The strict comparison keeps the earlier of two equals.
        if (earliestBest_ == nullptr || value > earliestBestScore_) {
            earliestBest_ = &move;
            earliestBestScore_ = value;
        }
        return value;
    }

    // The earliest of the best-rated candidates scored so far. Used when no
    // candidate rates above zero (a position lost for certain): passing
    // instead would be an illegal move, so the best of them is played.
    const BackgammonMove* earliestBest() const { return earliestBest_; }

  private:
    AIAgent& agent_;
    int side_;
    const BackgammonMove* earliestBest_ = nullptr;
    float earliestBestScore_ = 0.0f;
    // Lives as long as the scorer, which is built anew for each decision, so ratings are not
    // carried over to another turn.
    std::unordered_map<NetworkInputKey, float, NetworkInputKeyHash> known_;
};

// The counts that decide whether the side is bearing off, and whether the
// other side can still hit it there.
struct BearOffStage {
    bool bearingOff = false;
    bool opponentCanHit = false;
};

// A checker on the bar or outside the home board makes home plus off fall short of kCheckers, so
// no separate test for the bar is needed. Opposing checkers that have left this home board are not
// counted, since they travel away from it and cannot come back to hit.
BearOffStage bearOffStage(const AIAgent& agent, int side) {
    int ownHome = 0;
    int opponentInHome = 0;
    for (int point = 0; point < kPoints; ++point) {
        if (in_home(side, point)) {
            ownHome += checkersOf(agent, side, point);
            opponentInHome += checkersOf(agent, 1 - side, point);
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
    if (!is_side(side)) {
        return {};
    }
    CandidateScorer scorer(*this, side);
    const BackgammonMove* best = nullptr;
    float bestScore = 0.0f;
    for (const auto& move : candidates) {
        const float score = scorer.score(move);
        if (score > bestScore) {
            best = &move;
            bestScore = score;
        }
    }
    if (best == nullptr) {
        best = scorer.earliestBest();
    }
    return best != nullptr ? *best : BackgammonMove{};
}

BackgammonMove AIAgent::getActionThresholdedRandomSecondBest(
    const MoveList& candidates, const Stacks& boardMap, const Stacks& hitMap,
    const Stacks& collectMap, const Dice& /*roll*/, int side, float threshold) {
    loadPosition(boardMap, hitMap, collectMap);
    if (candidates.empty() || !is_side(side)) {
        return {};
    }
    CandidateScorer scorer(*this, side);
    const BackgammonMove* best = nullptr;
    const BackgammonMove* second = nullptr;
    float bestScore = 0.0f;
    float secondScore = 0.0f;
    // With ratings 0.50, 0.50, 0.48 and 0.55, the repeat of 0.50 is passed over, 0.48 becomes
    // second, then 0.55 takes the lead and pushes 0.50 down to second. Without the test for
    // equality, a duplicate of the best position could pose as the alternative.
    for (const auto& move : candidates) {
        const float score = scorer.score(move);
        if (score > bestScore) {
            second = best;
            secondScore = bestScore;
            best = &move;
            bestScore = score;
        } else if (score != bestScore && score > secondScore) {
            second = &move;
            secondScore = score;
        }
    }
    if (best == nullptr) {
        best = scorer.earliestBest();
    }
    const BackgammonMove bestMove = best != nullptr ? *best : BackgammonMove{};
    // For 0.55 against 0.50, a threshold of 0.04 returns the best at once, while 0.06 leads to the
    // coin flip.
    if (candidates.size() == 1 || bestScore >= secondScore + threshold) {
        return bestMove;
    }
    // The second is null when no other distinct rating above zero was found, and the best is then
    // played whatever the coin shows. The draw is made before that test, so it is used up either
    // way.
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

// A die counts if a checker stands exactly at its distance, or if none stands at that distance or
// beyond. With checkers at distances 2 and 4, the dice 2, 4, 5 and 6 count, giving 4; an empty
// home board gives the full number of dice values.
int AIAgent::getNumberOfBearableDice(int side) const {
    if (!hasPosition()) {
        return 0;
    }
    int count = 0;
    for (int v = 1; v <= table::geometry::HIGHEST_DIE; ++v) {
        const int point = point_at_distance(side, v);
        bool fartherChecker = false;
        // Home-board points at distance v or farther from bearing off.
        for (int distance = v; distance <= table::geometry::HIGHEST_DIE; ++distance) {
            const int p = point_at_distance(side, distance);
            fartherChecker = fartherChecker || checkersOf(*this, side, p) > 0;
        }
        if (checkersOf(*this, side, point) > 0 || !fartherChecker) {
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
        if (!in_home(side, point) || checkersOf(*this, side, point) != 1) {
            continue;
        }
        // The other side's checkers still behind the blot in its own direction.
        bool behind = otherOnBar;
        // Side 1 comes from the lower points towards a blot of side 0, and side 0 from the higher
        // points towards one of side 1. A blot of side 0 on point 3 is exposed to a checker on 1
        // but not to one on 5. For point 0 the range is empty, leaving only the bar as a threat.
        const int first = side == 0 ? 0 : point + 1;
        const int last = side == 0 ? point - 1 : kPoints - 1;
        for (int p = first; p <= last && !behind; ++p) {
            behind = checkersOf(*this, other, p) > 0;
        }
        count += behind ? 1 : 0;
    }
    return count;
}

// The sides are in contact until side 0's highest checker is below side 1's lowest: 14 against 12
// is contact, 9 against 12 is a race. The starting values lie outside the board, so a side with no
// checkers on points or bar gives no contact.
bool AIAgent::isThereContactBetweenPlayers() const {
    if (!hasPosition()) {
        return false;
    }
    int highestUser = -1;
    int lowestRival = kPoints;
    for (int point = 0; point < kPoints; ++point) {
        if (checkersOf(*this, 0, point) > 0) {
            highestUser = point;
        }
        if (checkersOf(*this, 1, point) > 0 && lowestRival == kPoints) {
            lowestRival = point;
        }
    }
    // A checker on the bar has the whole board to travel, so it stands beyond the last point in
    // its side's direction. This has to follow the scan, which would otherwise overwrite it.
    if (!bar[0].empty()) {
        highestUser = kPoints;
    }
    if (!bar[1].empty()) {
        lowestRival = -1;
    }
    return highestUser >= lowestRival;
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
