/*
 * Matches two pickers in pairs of games that share their dice, with each side moving first once,
 * so that lucky rolls weigh less in the result. playPair adds both games to the counts and returns
 * their mean, and summarise turns the means into an average with its interval. A pair's dice
 * depend on the seed and the pair number alone, so spreading pairs over threads leaves them
 * unchanged.
 */
#include "duel.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "platform/services/seeded_draws.h"

namespace train {

namespace {

// A game that has not ended after this many rolls is abandoned and scored 0;
// real games end long before.
constexpr int kMaxRolls = 5000;

// The dice of one pair, drawn once and replayed for the second game.
class PairDice {
  public:
    PairDice(std::uint32_t seed, int pair) {
        std::seed_seq seq{seed, static_cast<std::uint32_t>(pair), 0x9e3779b9u};
        rng_.seed(seq);
    }

    // Rolls are drawn when first asked for, so a longer second game extends the same sequence. The
    // reference may dangle once a later call adds a roll; playGame uses it within one turn.
    const BoardPosition::Dice& roll(std::size_t index) {
        while (rolls_.size() <= index) {
            BoardPosition::Dice next{die(), die()};
            // The opening roll cannot be a double: a 4-4 is thrown away and drawn again.
            while (rolls_.empty() && next[0] == next[1]) {
                next = {die(), die()};
            }
            rolls_.push_back(next);
        }
        return rolls_[index];
    }

  private:
    int die() { return engine::seeded::between(rng_, 1, 6); }

    std::mt19937 rng_;
    std::vector<BoardPosition::Dice> rolls_;
};

// Points of one game for the rival side (negative when the user won).
int playGame(MovePicker& rival, MovePicker& user, int firstSide, PairDice& dice,
             const PositionObserver& observer) {
    MoneyGame game;
    int side = firstSide;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kMaxRolls) && !game.over(); ++k) {
        const BoardPosition::Dice& roll = dice.roll(k);
        if (observer) {
            observer(game, roll, side);
        }
        const BoardPosition::MoveList moves = game.legalMoves(side, roll);
        if (!moves.empty()) {
            MovePicker& picker = side == 1 ? rival : user;
            const BackgammonMove move = picker.pick(game, moves, roll, side);
            // An empty move leaves the board alone, but the turn still passes.
            if (!move.isEmpty()) {
                game.play(move, side);
            }
        }
        side = 1 - side;
    }
    return game.winner() == 1 ? game.points() : -game.points();
}

// Plays pair `pair` and counts its two games into `result`; returns the
// pair's mean points for the tested side.
double playPair(MovePicker& tested, MovePicker& opponent, std::uint32_t seed, int pair,
                const PositionObserver& observer, DuelResult& result) {
    // One object serves both games; a new one per game would only draw the same rolls again.
    PairDice dice(seed, pair);
    double pairPoints = 0.0;
    for (int firstSide : {1, 0}) {
        const int points = playGame(tested, opponent, firstSide, dice, observer);
        pairPoints += points;
        if (points > 0) {
            // Games are filed by their points: 1, 2 or 3 go to places 0, 1 and 2, so a loss of 3
            // is counted in losses[2].
            ++result.wins[static_cast<std::size_t>(points - 1)];
        } else if (points < 0) {
            ++result.losses[static_cast<std::size_t>(-points - 1)];
        } else {
            ++result.unfinished;
        }
    }
    return pairPoints / 2.0;
}

// The mean and its 95% interval from the pair means, in pair order.
void summarise(const std::vector<double>& pairMeans, DuelResult& result) {
    const auto pairs = static_cast<int>(pairMeans.size());
    result.pairs = pairs;
    double sum = 0.0;
    double sumSquares = 0.0;
    for (const double mean : pairMeans) {
        sum += mean;
        sumSquares += mean * mean;
    }
    if (pairs > 0) {
        result.pointsPerGame = sum / pairs;
        // Means of 1 and 0 give a variance of (1 - 1/2) / 1 = 0.5 and an interval of 1.96 *
        // sqrt(0.5 / 2) = 0.98. A single pair has no spread to measure and gets 0; rounding below
        // zero is cut off before the root.
        const double variance = pairs > 1 ? (sumSquares - sum * sum / pairs) / (pairs - 1) : 0.0;
        result.interval95 = 1.96 * std::sqrt(std::max(variance, 0.0) / pairs);
    }
}

}  // namespace

DuelResult runDuel(MovePicker& tested, MovePicker& opponent, int pairs, std::uint32_t seed,
                   const PositionObserver& observer) {
    DuelResult result;
    std::vector<double> pairMeans;
    for (int pair = 0; pair < pairs; ++pair) {
        pairMeans.push_back(playPair(tested, opponent, seed, pair, observer, result));
    }
    summarise(pairMeans, result);
    return result;
}

DuelResult runDuelOnThreads(const PickerFactory& tested, const PickerFactory& opponent, int pairs,
                            std::uint32_t seed, int threads) {
    const auto count = static_cast<std::size_t>(std::max(threads, 1));
    // Sized up front so that each worker writes to its own elements without a lock. Keeping pair
    // order also keeps the order of the floating-point sums independent of the thread count.
    std::vector<double> pairMeans(static_cast<std::size_t>(std::max(pairs, 0)));
    std::vector<DuelResult> counts(count);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < count; ++t) {
        workers.emplace_back([&, t] {
            // Each worker makes its own pickers, so the factories can be called from several
            // threads at once.
            const std::unique_ptr<MovePicker> mine = tested();
            const std::unique_ptr<MovePicker> theirs = opponent();
            // With 4 threads, worker 1 plays pairs 1, 5, 9 and so on.
            for (auto pair = t; pair < pairMeans.size(); pair += count) {
                pairMeans[pair] =
                    playPair(*mine, *theirs, seed, static_cast<int>(pair), {}, counts[t]);
            }
        });
    }
    DuelResult result;
    for (std::size_t t = 0; t < count; ++t) {
        // A worker's counts are read after its join, and the means after all joins, when nothing
        // writes to them any more.
        workers[t].join();
        for (std::size_t k = 0; k < 3; ++k) {
            result.wins[k] += counts[t].wins[k];
            result.losses[k] += counts[t].losses[k];
        }
        result.unfinished += counts[t].unfinished;
    }
    summarise(pairMeans, result);
    return result;
}

}  // namespace train
