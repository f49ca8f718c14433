/*
 * Ranks the legal plays of a roll by evaluating the positions they lead to, then looks deeper at
 * the front-runners by averaging over the rolls that follow. rank() resets the state, afterEach()
 * supplies 0-ply chances in batches, and averageOverRolls() calls itself for each further ply.
 * They share one working position, on which a move tried is undone before the next, and one cache
 * of chances. Cached chances stay in the rival's frame and are turned to a side only for comparing
 * or returning. judge() reuses the cache a preceding rank() left.
 */
#include "analysis/play_ranking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "rules/game_result.h"
#include "rules/network_input_key.h"
#include "rules/weighted_rolls.h"

namespace analysis {

namespace {

// What an evaluation that fails (a network that overflows) is taken for:
// the side on roll certainly loses a single game.
Chances sanitised(const Evaluation& evaluation, int sideOnRoll) {
    // The chances are side 1's: all zeros is a certain single loss for side 1, and a win chance of
    // 1 without gammons is the same loss for side 0.
    for (float p : evaluation.chances) {
        if (!std::isfinite(p)) {
            return sideOnRoll == 1 ? Chances{} : Chances{1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        }
    }
    return evaluation.chances;
}

// The index of the play `better` prefers, first of equals.
template <typename Better>
std::size_t bestIndex(const std::vector<double>& values, Better better) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (better(values[i], values[best])) {
            best = i;
        }
    }
    return best;
}

}  // namespace

Chances chancesOf(int side, const Chances& rivalChances) {
    return side == 1 ? rivalChances : chancesForUser(rivalChances);
}

// side_ stays the analysed side through the whole search, so a higher value is better for it
// whoever is to move.
double PlayRanker::valueOf(const Chances& rivalChances) const {
    const Chances own = chancesOf(side_, rivalChances);
    return score_ ? matchWinningChance(own, *score_) : moneyEquity(own);
}

std::vector<Chances> PlayRanker::afterEach(const BoardPosition::MoveList& moves, int mover) {
    std::vector<Chances> chances(moves.size());
    // The positions not judged before in this ranking, once each.
    std::vector<NetworkInputKey> fresh;
    std::vector<NetworkInputKey> keys(moves.size());
    std::vector<bool> finished(moves.size(), false);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const HitRecord hits = work_.takeAction(moves[i], mover);
        if (winnerOf(work_) >= 0) {
            chances[i] = resultChances(work_);
            finished[i] = true;
        } else {
            keys[i] = networkInputKeyOf(work_, 1 - mover);
            // The empty entry reserves the key, so moves of this batch that reach the same
            // position queue it once. They read the chances in the last loop, after the evaluation
            // has filled them in.
            if (known_.emplace(keys[i], Chances{}).second) {
                fresh.push_back(keys[i]);
            }
        }
        work_.undoAction(moves[i], mover, hits);
    }
    std::vector<Evaluation> evaluations(fresh.size());
    evaluator_.evaluate(fresh, evaluations);
    evaluations_ += static_cast<long>(fresh.size());
    for (std::size_t k = 0; k < fresh.size(); ++k) {
        known_[fresh[k]] = sanitised(evaluations[k], fresh[k].sideToMove());
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!finished[i]) {
            chances[i] = known_[keys[i]];
        }
    }
    return chances;
}

Chances PlayRanker::averageOverRolls(int roller, int depth) {
    std::array<double, 5> total{};
    for (const WeightedRoll& roll : allRolls()) {
        const BoardPosition::MoveList moves = work_.legalMoves(roller, roll.dice);
        Chances outcome{};
        if (moves.empty()) {
            // Without a legal play the turn passes, which still uses up a ply. At depth 0 an empty
            // move gives the unchanged position with the other side on roll.
            outcome = depth > 0 ? averageOverRolls(1 - roller, depth - 1)
                                : afterEach({BackgammonMove{}}, roller).front();
        } else {
            const std::vector<Chances> after = afterEach(moves, roller);
            std::vector<double> values;
            values.reserve(after.size());
            for (const Chances& c : after) {
                values.push_back(valueOf(c));
            }
            // Values are the analysed side's, so its opponent picks the smallest: of 0.10, -0.20
            // and 0.05 it plays the second.
            const std::size_t chosen = roller == side_ ? bestIndex(values, std::greater<>())
                                                       : bestIndex(values, std::less<>());
            outcome = after[chosen];
            if (depth > 0) {
                const HitRecord hits = work_.takeAction(moves[chosen], roller);
                // A play that ends the game keeps the actual result afterEach() gave it, as no
                // roll follows.
                if (winnerOf(work_) < 0) {
                    outcome = averageOverRolls(1 - roller, depth - 1);
                }
                work_.undoAction(moves[chosen], roller, hits);
            }
        }
        for (std::size_t k = 0; k < total.size(); ++k) {
            total[k] += roll.throws * static_cast<double>(outcome[k]);
        }
    }
    Chances average;
    for (std::size_t k = 0; k < total.size(); ++k) {
        // The six doubles count one throw each and the other fifteen rolls two, 36 together.
        average[k] = static_cast<float>(total[k] / 36.0);
    }
    return average;
}

std::vector<RankedPlay> PlayRanker::rank(const BoardPosition& position, int side,
                                         const BoardPosition::Dice& roll,
                                         const RankingSettings& settings) {
    work_.loadPosition(position.board, position.bar, position.removed);
    side_ = side;
    score_ = settings.score;
    evaluations_ = 0;
    known_.clear();

    // One play for each distinct position the legal plays lead to.
    const BoardPosition::MoveList legal = work_.legalMoves(side, roll);
    BoardPosition::MoveList moves;
    std::unordered_map<NetworkInputKey, bool, NetworkInputKeyHash> seen;
    for (const BackgammonMove& move : legal) {
        const HitRecord hits = work_.takeAction(move, side);
        // The same checker moved 3 then 1 or 1 then 3 can end in the same position; the first such
        // move is kept.
        if (seen.emplace(networkInputKeyOf(work_, 1 - side), true).second) {
            moves.push_back(move);
        }
        work_.undoAction(move, side, hits);
    }

    std::vector<RankedPlay> plays;
    const std::vector<Chances> after = afterEach(moves, side);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Chances own = chancesOf(side, after[i]);
        plays.push_back({moves[i], own, moneyEquity(own), valueOf(after[i]), 0});
    }
    // Ranked by value at the deepest ply each play reached; the filter's
    // window is on money equity, so the best equity leads it.
    const auto byValue = [](const RankedPlay& a, const RankedPlay& b) {
        // Depth comes before value, so a play looked at deeper stays ahead of a shallower one even
        // when its value has dropped.
        return a.plies != b.plies ? a.plies > b.plies : a.value > b.value;
    };
    std::stable_sort(plays.begin(), plays.end(), byValue);

    // Deeper looks for the best few, in rounds of one more ply each.
    for (int ply = 1; ply <= settings.maxPlies && !plays.empty(); ++ply) {
        double bestEquity = plays.front().equity;
        for (const RankedPlay& play : plays) {
            bestEquity = std::max(bestEquity, play.equity);
        }
        // At least the leading play is considered, even with a count of zero or less.
        const std::size_t count = static_cast<std::size_t>(
            std::max(ply == 1 ? settings.filterCount : settings.deepCount, 1));
        for (std::size_t i = 0; i < plays.size() && i < count; ++i) {
            RankedPlay& play = plays[i];
            // With a best equity of 0.10 and a window of 0.16, plays below -0.06 are passed over.
            // The order is by value, which at a match score can differ from equity, so a later
            // play may still be inside the window and the loop goes on.
            if (ply == 1 && play.equity < bestEquity - settings.filterWindow) {
                continue;
            }
            // The budget is checked only between plays: one already begun is finished even if it
            // overshoots, and those not reached keep their shallower figures.
            if (ply > 1 && evaluations_ >= settings.evaluationBudget) {
                break;
            }
            const HitRecord hits = work_.takeAction(play.move, side);
            // A winning play keeps its exact result and only has its depth raised, so that it
            // still ranks among the plays judged this deep.
            if (winnerOf(work_) < 0) {
                const Chances rival = averageOverRolls(1 - side, ply - 1);
                play.chances = chancesOf(side, rival);
                play.equity = moneyEquity(play.chances);
                play.value = valueOf(rival);
            }
            play.plies = ply;
            work_.undoAction(play.move, side, hits);
        }
        std::stable_sort(plays.begin(), plays.end(), byValue);
    }
    return plays;
}

RankedPlay PlayRanker::judge(const BoardPosition& position, int side, const BackgammonMove& move,
                             int plies, const std::optional<MatchScore>& score) {
    // known_ is not cleared: its entries depend on neither side_ nor score_, so they hold for
    // another move or score.
    work_.loadPosition(position.board, position.bar, position.removed);
    side_ = side;
    score_ = score;
    // This figure stands when plies is 0 or the move ends the game; otherwise the average over the
    // opponent's rolls replaces it.
    Chances rival = afterEach({move}, side).front();
    const HitRecord hits = work_.takeAction(move, side);
    if (plies > 0 && winnerOf(work_) < 0) {
        rival = averageOverRolls(1 - side, plies - 1);
    }
    work_.undoAction(move, side, hits);
    const Chances own = chancesOf(side, rival);
    return {move, own, moneyEquity(own), valueOf(rival), plies};
}

}  // namespace analysis
