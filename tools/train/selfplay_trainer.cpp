/*
 * Trains a network on games it plays against itself, passing each new estimate back to the
 * position before it. One game loop serves two modes through a learning callback: a single game
 * updates the live network after each turn, while a round of threads rates with frozen copies,
 * collects changes separately and adds them at the end. The number of games played drives the
 * learning rate, the dice of parallel games and resuming from a checkpoint.
 */
#include "selfplay_trainer.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "lookahead.h"
#include "money_game.h"
#include "platform/services/seeded_draws.h"

namespace train {

namespace {

// Ends a game that would otherwise go on too long; such a game has no final outcome to learn from.
constexpr int kMaxMoves = 5000;
constexpr char kCheckpointTag[] = "BGTRAIN2";
// Checkpoints written before mirroring existed; they read as not mirroring.
constexpr char kFirstCheckpointTag[] = "BGTRAIN1";

}  // namespace

SelfPlayTrainer::SelfPlayTrainer(const TrainerSettings& settings)
    : settings_(settings),
      network_(settings.hidden, settings.seed),
      dice_(settings.seed ^ 0x5eedu) {}

// Falls in a straight line: from 0.1 to 0.02 over 500000 games, game 250000 gets 0.06. A decay of
// zero or less takes the final rate at once, which also avoids dividing by zero.
float SelfPlayTrainer::currentAlpha() const {
    if (gamesPlayed_ >= settings_.alphaDecayGames || settings_.alphaDecayGames <= 0) {
        return settings_.alphaFinal;
    }
    const float progress =
        static_cast<float>(gamesPlayed_) / static_cast<float>(settings_.alphaDecayGames);
    return settings_.alpha + (settings_.alphaFinal - settings_.alpha) * progress;
}

void SelfPlayTrainer::reschedule(float alpha, float alphaFinal, long alphaDecayGames, bool mirror) {
    settings_.alpha = alpha;
    settings_.alphaFinal = alphaFinal;
    settings_.alphaDecayGames = alphaDecayGames;
    settings_.mirror = mirror;
}

// `net` and `into` may be the same network. In that case the mirrored step already works from the
// weights the first step changed.
void SelfPlayTrainer::learnStep(const TdNetwork& net, const SparseFeatures& x,
                                const Outcomes& target, float alpha, TdNetwork& into) const {
    net.learnInto(x, target, alpha, into);
    if (settings_.mirror) {
        net.learnInto(mirrored(x), mirroredOutcomes(target), alpha, into);
    }
}

// One self-play game rated by `net`; every TD step goes to `learn`
// (previous position's features, new target). Returns the moves played.
template <typename Learn>
int playSelfPlayGame(const TdNetwork& net, std::mt19937& dice, const Learn& learn) {
    const auto die = [&dice] { return engine::seeded::between(dice, 1, 6); };
    MoneyGame game;
    BoardPosition::Dice roll{die(), die()};
    // The opening roll cannot be a double, so it is thrown again until the dice differ; the higher
    // die then decides who starts.
    while (roll[0] == roll[1]) {
        roll = {die(), die()};
    }
    int side = roll[0] > roll[1] ? 1 : 0;
    SparseFeatures previous;
    bool havePrevious = false;
    int moves = 0;
    for (; moves < kMaxMoves; ++moves) {
        const BoardPosition::MoveList candidates = game.legalMoves(side, roll);
        GreedyChoice choice;
        if (candidates.empty()) {
            // With no legal move the board stays as it is and the turn passes, so the same
            // position is rated with the other side on roll and still gives a learning step.
            choice.features = encodeSparse(game.rules(), 1 - side);
            choice.outcomes = net.evaluate(choice.features);
        } else {
            choice = chooseGreedy(net, game, candidates, side);
            game.play(candidates[static_cast<std::size_t>(choice.index)], side);
        }
        if (havePrevious) {
            // The target was computed before this step changes any weights. The first turn has no
            // earlier position and teaches nothing.
            learn(previous, choice.outcomes);
        }
        // Tested after learning, so the last position before the end is still moved towards the
        // result.
        if (choice.finished) {
            break;
        }
        previous = choice.features;
        havePrevious = true;
        side = 1 - side;
        roll = {die(), die()};
    }
    return moves + 1;
}

int SelfPlayTrainer::playGame() {
    // Taken once, so the rate stays fixed within the game; the count rises only afterwards.
    const float alpha = currentAlpha();
    const int moves =
        playSelfPlayGame(network_, dice_, [&](const SparseFeatures& x, const Outcomes& t) {
            learnStep(network_, x, t, alpha, network_);
        });
    ++gamesPlayed_;
    return moves;
}

long SelfPlayTrainer::playRound(int threads, int gamesPerThread) {
    const float alpha = currentAlpha();
    const auto count = static_cast<std::size_t>(threads);
    // The workers rate with copies that stay unchanged all round. The deltas are copied only to
    // get the same shape, then zeroed so they hold nothing but what was learned.
    std::vector<TdNetwork> snapshots(count, network_);
    std::vector<TdNetwork> deltas(count, network_);
    std::vector<long> moves(count, 0);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < count; ++t) {
        deltas[t].zeroWeights();
        workers.emplace_back([&, t] {
            for (int k = 0; k < gamesPerThread; ++k) {
                // Numbers games across threads without overlap: with 100 played and 4 per thread,
                // thread 2's second game is 100 + 8 + 1 = 109. The trainer's own dice are not
                // used.
                const long game = gamesPlayed_ + static_cast<long>(t) * gamesPerThread + k;
                std::seed_seq seq{settings_.seed, static_cast<std::uint32_t>(game),
                                  static_cast<std::uint32_t>(game >> 32)};
                std::mt19937 dice(seq);
                moves[t] += playSelfPlayGame(
                    snapshots[t], dice, [&](const SparseFeatures& x, const Outcomes& target) {
                        learnStep(snapshots[t], x, target, alpha, deltas[t]);
                    });
            }
        });
    }
    long total = 0;
    for (std::size_t t = 0; t < count; ++t) {
        workers[t].join();
        // Adding in thread order, not finishing order, keeps the floating-point sums reproducible.
        // The join comes first because the worker writes this delta until it ends.
        network_.addWeights(deltas[t]);
        total += moves[t];
    }
    // Raised only after all joins, as the workers read it to number their games.
    gamesPlayed_ += static_cast<long>(threads) * gamesPerThread;
    return total;
}

bool SelfPlayTrainer::saveCheckpoint(const std::string& path) const {
    std::ostringstream header;
    header << kCheckpointTag << ' ' << settings_.hidden << ' ' << settings_.alpha << ' '
           << settings_.alphaFinal << ' ' << settings_.alphaDecayGames << ' ' << settings_.seed
           << ' ' << (settings_.mirror ? 1 : 0) << ' ' << gamesPlayed_ << '\n'
           << dice_;
    return writeCheckpoint(path, header.str(), network_);
}

// Reads everything into local values and assigns them at the end, so a failed load leaves the
// trainer untouched. The fields must be read in the order saveCheckpoint writes them.
bool SelfPlayTrainer::loadCheckpoint(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string tag;
    TrainerSettings settings;
    long games = 0;
    std::mt19937 dice;
    int mirror = 0;
    if (!(in >> tag) || (tag != kCheckpointTag && tag != kFirstCheckpointTag) ||
        !(in >> settings.hidden >> settings.alpha >> settings.alphaFinal >>
          settings.alphaDecayGames >> settings.seed) ||
        (tag == kCheckpointTag && !(in >> mirror)) || !(in >> games >> dice)) {
        return false;
    }
    settings.mirror = mirror == 1;
    in.get();  // the newline before the weights
    TdNetwork network;
    // The header and the weights each give the hidden size, and a mismatch is refused.
    if (!network.load(in) || network.hiddenCount() != settings.hidden) {
        return false;
    }
    settings_ = settings;
    network_ = std::move(network);
    dice_ = dice;
    gamesPlayed_ = games;
    return true;
}

}  // namespace train
