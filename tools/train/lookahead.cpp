/*
 * Rates positions with the network through single-move choices, a search over the rolls, or games
 * played on with random dice. Outcomes keep one viewpoint whoever is on roll, and equityFor turns
 * them into the mover's gain, so a search passes them up without changing signs. chooseGreedy is
 * both the last level of Lookahead and the player in TruncatedRollout, while rankMoves narrows the
 * field for deeper searches. Trial moves are made on the caller's board and undone, so `game`
 * comes back as it was.
 */
#include "lookahead.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/services/seeded_draws.h"
#include "rules/game_result.h"
#include "rules/network_input_key.h"
#include "rules/weighted_rolls.h"

namespace train {

namespace {

// The equity is taken as side 1's gain, so 0.4 is worth -0.4 to side 0, and either side can look
// for the largest value.
float equityFor(int side, const Outcomes& outcomes) {
    const float equity = moneyEquity(outcomes);
    return side == 1 ? equity : -equity;
}

// The 21 rolls' weights add up to a little more than 1 in float, so an
// average of sure outcomes would come to 1.0000002: chances stay at most 1.
Outcomes asChances(Outcomes total) {
    for (float& chance : total) chance = std::min(chance, 1.0f);
    return total;
}

}  // namespace

Outcomes exactOutcome(const MoneyGame& game) {
    return resultChances(game.rules());
}

// An empty move list gives index -1, so callers test for moves first.
GreedyChoice chooseGreedy(const TdNetwork& net, MoneyGame& game,
                          const BoardPosition::MoveList& moves, int side) {
    BoardPosition& position = game.rules();
    std::unordered_map<NetworkInputKey, Outcomes, NetworkInputKeyHash> seen;
    GreedyChoice best;
    float bestValue = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const HitRecord hits = position.takeAction(moves[i], side);
        const bool finished = game.over();
        Outcomes outcomes{};
        if (finished) {
            outcomes = exactOutcome(game);
        } else {
            const NetworkInputKey key = networkInputKeyOf(position, 1 - side);
            // Different moves can reach the same position, and the key saves a second network
            // call. Finished games bypass this map.
            const auto found = seen.find(key);
            if (found != seen.end()) {
                outcomes = found->second;
            } else {
                outcomes = net.evaluate(encodeSparse(position, 1 - side));
                seen.emplace(key, outcomes);
            }
        }
        const float value = equityFor(side, outcomes);
        // The strict comparison keeps the first of equal moves.
        if (value > bestValue) {
            bestValue = value;
            best.index = static_cast<int>(i);
            best.outcomes = outcomes;
            best.finished = finished;
            if (!finished) {
                best.features = encodeSparse(position, 1 - side);
            }
        }
        position.undoAction(moves[i], side, hits);
    }
    return best;
}

std::vector<RatedMove> rankMoves(const TdNetwork& net, MoneyGame& game,
                                 const BoardPosition::MoveList& moves, int side) {
    BoardPosition& position = game.rules();
    std::unordered_set<NetworkInputKey, NetworkInputKeyHash> seen;
    std::vector<RatedMove> rated;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const HitRecord hits = position.takeAction(moves[i], side);
        // The insertion comes before the rating, so a repeated position costs no network call and
        // adds no entry.
        if (seen.insert(networkInputKeyOf(position, 1 - side)).second) {
            const Outcomes outcomes =
                game.over() ? exactOutcome(game) : net.evaluate(encodeSparse(position, 1 - side));
            rated.push_back({i, equityFor(side, outcomes)});
        }
        position.undoAction(moves[i], side, hits);
    }
    std::stable_sort(rated.begin(), rated.end(),
                     [](const RatedMove& a, const RatedMove& b) { return a.value > b.value; });
    return rated;
}

// Each level uses up one roll and swaps the side; a pass counts as a level too. With 2 plies, each
// roll's best candidates are searched at 1 ply, where chooseGreedy settles the move.
Outcomes Lookahead::search(MoneyGame& game, int side, int plies) const {
    if (game.over()) {
        return exactOutcome(game);
    }
    if (plies <= 0) {
        return net_.evaluate(encodeSparse(game.rules(), side));
    }
    Outcomes total{};
    for (const WeightedRoll& roll : allRolls()) {
        const BoardPosition::MoveList moves = game.legalMoves(side, roll.dice);
        const Outcomes after = moves.empty() ? search(game, 1 - side, plies - 1)
                                             : bestAfterRoll(game, moves, side, plies);
        for (std::size_t k = 0; k < total.size(); ++k) total[k] += roll.weight * after[k];
    }
    return asChances(total);
}

Outcomes Lookahead::bestAfterRoll(MoneyGame& game, const BoardPosition::MoveList& moves, int side,
                                  int plies) const {
    // The greedy choice already holds the rating of the position after the move, which is what a
    // search of 0 further rolls would return, so all moves are compared without a filter.
    if (plies == 1) {
        return chooseGreedy(net_, game, moves, side).outcomes;
    }
    // Rate every distinct resulting position by the network, then search the
    // best few deeper.
    BoardPosition& position = game.rules();
    const std::vector<RatedMove> candidates = rankMoves(net_, game, moves, side);
    const auto width = std::min(candidates.size(), static_cast<std::size_t>(filterWidth_));
    Outcomes best{};
    float bestValue = -std::numeric_limits<float>::infinity();
    for (std::size_t c = 0; c < width; ++c) {
        const BackgammonMove& move = moves[candidates[c].move];
        const HitRecord hits = position.takeAction(move, side);
        const Outcomes outcomes = search(game, 1 - side, plies - 1);
        position.undoAction(move, side, hits);
        const float value = equityFor(side, outcomes);
        if (value > bestValue) {
            bestValue = value;
            best = outcomes;
        }
    }
    return best;
}

Outcomes TruncatedRollout::evaluate(MoneyGame& game, int side, std::mt19937& dice) const {
    Outcomes total{};
    // At least one trial is played, which also keeps the division defined. Five trials mean 105
    // games, each weighted by its roll's chance times 0.2.
    const float trialWeight = 1.0f / static_cast<float>(std::max(trials_, 1));
    for (const WeightedRoll& roll : allRolls()) {
        for (int t = 0; t < std::max(trials_, 1); ++t) {
            // The generator runs on from one game to the next, so trials with the same first roll
            // can go different ways.
            const Outcomes result = playOut(game, side, roll.dice, dice);
            for (std::size_t k = 0; k < total.size(); ++k) {
                total[k] += roll.weight * trialWeight * result[k];
            }
        }
    }
    return asChances(total);
}

Outcomes TruncatedRollout::playOut(MoneyGame& game, int side, const BoardPosition::Dice& first,
                                   std::mt19937& dice) const {
    // Holds its own copy of the move, since the list it came from is gone when the ply ends.
    struct Played {
        BackgammonMove move;
        int side;
        HitRecord hits;
    };
    std::vector<Played> played;
    BoardPosition::Dice roll = first;
    int mover = side;
    Outcomes result{};
    // True while `result` rates the position where play stops. With 3 plies and a pass on the
    // third, the second ply's rating still has the passing side on roll, so the position is
    // evaluated afresh for the next mover.
    bool rated = false;
    for (int ply = 0; ply < plies_ && !game.over(); ++ply) {
        const BoardPosition::MoveList moves = game.legalMoves(mover, roll);
        if (!moves.empty()) {
            const GreedyChoice choice = chooseGreedy(net_, game, moves, mover);
            const BackgammonMove& move = moves[static_cast<std::size_t>(choice.index)];
            played.push_back({move, mover, game.rules().takeAction(move, mover)});
            // The last move's rating is the rollout's result.
            rated = ply + 1 == plies_ || choice.finished;
            result = choice.outcomes;
        } else {
            rated = false;
        }
        mover = 1 - mover;
        roll = {engine::seeded::between(dice, 1, 6), engine::seeded::between(dice, 1, 6)};
    }
    if (!rated) {
        result =
            game.over() ? exactOutcome(game) : net_.evaluate(encodeSparse(game.rules(), mover));
    }
    // Newest first: each move can be taken back only on the board as it stood right after it.
    for (auto it = played.rbegin(); it != played.rend(); ++it) {
        game.rules().undoAction(it->move, it->side, it->hits);
    }
    return result;
}

}  // namespace train
