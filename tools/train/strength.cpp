/*
 * Wraps a network file as a player and measures it against the benchmark player over pairs of
 * games.
 */
#include "strength.h"

#include <cstdio>

#include "pubeval.h"

namespace train {

NetworkLevelPicker::NetworkLevelPicker(const std::string& path) : picker_(agent_, 2) {
    loaded_ = network_.load(path);
    // The agent is given this object's own network, and a failed load shows only through loaded().
    agent_.useEvaluator(network_);
}

BackgammonMove NetworkLevelPicker::pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                                        const BoardPosition::Dice& roll, int side) {
    return picker_.pick(game, moves, roll, side);
}

DuelResult measureLevel2(const std::string& netPath, int pairs, std::uint32_t seed, int threads) {
    // Tries the file once before any duel starts; an unreadable one gives a default result.
    if (!NetworkLevelPicker(netPath).loaded()) {
        return {};
    }
    // Passes factories, so players are created on demand and not shared from here.
    return runDuelOnThreads([&] { return std::make_unique<NetworkLevelPicker>(netPath); },
                            [] { return std::make_unique<PubevalPicker>(); }, pairs, seed, threads);
}

std::string describe(const DuelResult& r) {
    char text[160];
    // A pair counts as two games, hence the doubling.
    std::snprintf(text, sizeof text, "%+.3f +- %.3f ppg (%d games; won %d/%d/%d lost %d/%d/%d)",
                  r.pointsPerGame, r.interval95, 2 * r.pairs, r.wins[0], r.wins[1], r.wins[2],
                  r.losses[0], r.losses[1], r.losses[2]);
    return text;
}

}  // namespace train
