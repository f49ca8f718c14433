#include "selfplay_trainer.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <thread>
#include <unordered_map>
#include <vector>

#include "money_game.h"
#include "rules/network_input_key.h"

namespace train {

namespace {

constexpr int kMaxMoves = 5000;
constexpr char kCheckpointTag[] = "BGTRAIN2";
// Checkpoints written before mirroring existed; they read as not mirroring.
constexpr char kFirstCheckpointTag[] = "BGTRAIN1";

Outcomes exactOutcome(const MoneyGame& game) {
    const int points = game.points();
    const float gammon = points >= 2 ? 1.0f : 0.0f;
    const float backgammon = points >= 3 ? 1.0f : 0.0f;
    if (game.winner() == 1) {
        return {1.0f, gammon, backgammon, 0.0f, 0.0f};
    }
    return {0.0f, 0.0f, 0.0f, gammon, backgammon};
}

struct Choice {
    int index = -1;
    Outcomes outcomes{};
    SparseFeatures features;
    bool finished = false;
};

// The candidate of best equity for `side` (first of equals), with the
// network's outputs on the resulting position, or the exact outcome when the
// move ends the game. Identical resulting positions are evaluated once.
Choice chooseGreedy(const TdNetwork& net, MoneyGame& game, const AIAgent::MoveList& moves,
                    int side) {
    AIAgent& position = game.rules();
    std::unordered_map<NetworkInputKey, Outcomes, NetworkInputKeyHash> seen;
    Choice best;
    float bestValue = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const HitRecord hits = position.takeAction(moves[i], side);
        const bool finished = game.over();
        Outcomes outcomes{};
        if (finished) {
            outcomes = exactOutcome(game);
        } else {
            const NetworkInputKey key = networkInputKeyOf(position, 1 - side);
            const auto found = seen.find(key);
            if (found != seen.end()) {
                outcomes = found->second;
            } else {
                outcomes = net.evaluate(encodeSparse(position, 1 - side));
                seen.emplace(key, outcomes);
            }
        }
        const float equity = moneyEquity(outcomes);
        const float value = side == 1 ? equity : -equity;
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

}  // namespace

SelfPlayTrainer::SelfPlayTrainer(const TrainerSettings& settings)
    : settings_(settings),
      network_(settings.hidden, settings.seed),
      dice_(settings.seed ^ 0x5eedu) {}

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
    std::uniform_int_distribution<int> die(1, 6);
    MoneyGame game;
    AIAgent::Dice roll{die(dice), die(dice)};
    while (roll[0] == roll[1]) {
        roll = {die(dice), die(dice)};
    }
    int side = roll[0] > roll[1] ? 1 : 0;
    SparseFeatures previous;
    bool havePrevious = false;
    int moves = 0;
    for (; moves < kMaxMoves; ++moves) {
        const AIAgent::MoveList candidates = game.legalMoves(side, roll);
        Choice choice;
        if (candidates.empty()) {
            choice.features = encodeSparse(game.rules(), 1 - side);
            choice.outcomes = net.evaluate(choice.features);
        } else {
            choice = chooseGreedy(net, game, candidates, side);
            game.play(candidates[static_cast<std::size_t>(choice.index)], side);
        }
        if (havePrevious) {
            learn(previous, choice.outcomes);
        }
        if (choice.finished) {
            break;
        }
        previous = choice.features;
        havePrevious = true;
        side = 1 - side;
        roll = {die(dice), die(dice)};
    }
    return moves + 1;
}

int SelfPlayTrainer::playGame() {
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
    std::vector<TdNetwork> snapshots(count, network_);
    std::vector<TdNetwork> deltas(count, network_);
    std::vector<long> moves(count, 0);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < count; ++t) {
        deltas[t].zeroWeights();
        workers.emplace_back([&, t] {
            for (int k = 0; k < gamesPerThread; ++k) {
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
        network_.addWeights(deltas[t]);
        total += moves[t];
    }
    gamesPlayed_ += static_cast<long>(threads) * gamesPerThread;
    return total;
}

bool SelfPlayTrainer::saveCheckpoint(const std::string& path) const {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << kCheckpointTag << ' ' << settings_.hidden << ' ' << settings_.alpha << ' '
            << settings_.alphaFinal << ' ' << settings_.alphaDecayGames << ' ' << settings_.seed
            << ' ' << (settings_.mirror ? 1 : 0) << ' ' << gamesPlayed_ << '\n'
            << dice_ << '\n';
        if (!network_.save(out)) {
            return false;
        }
        out.flush();
        if (!out) {
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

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
