#include "duel.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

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

    const AIAgent::Dice& roll(std::size_t index) {
        while (rolls_.size() <= index) {
            std::uniform_int_distribution<int> die(1, 6);
            AIAgent::Dice next{die(rng_), die(rng_)};
            while (rolls_.empty() && next[0] == next[1]) {
                next = {die(rng_), die(rng_)};
            }
            rolls_.push_back(next);
        }
        return rolls_[index];
    }

  private:
    std::mt19937 rng_;
    std::vector<AIAgent::Dice> rolls_;
};

// Points of one game for the rival side (negative when the user won).
int playGame(MovePicker& rival, MovePicker& user, int firstSide, PairDice& dice,
             const PositionObserver& observer) {
    MoneyGame game;
    int side = firstSide;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kMaxRolls) && !game.over(); ++k) {
        const AIAgent::Dice& roll = dice.roll(k);
        if (observer) {
            observer(game, roll, side);
        }
        const AIAgent::MoveList moves = game.legalMoves(side, roll);
        if (!moves.empty()) {
            MovePicker& picker = side == 1 ? rival : user;
            const BackgammonMove move = picker.pick(game, moves, roll, side);
            if (!move.isEmpty()) {
                game.play(move, side);
            }
        }
        side = 1 - side;
    }
    return game.winner() == 1 ? game.points() : -game.points();
}

}  // namespace

DuelResult runDuel(MovePicker& tested, MovePicker& opponent, int pairs, std::uint32_t seed,
                   const PositionObserver& observer) {
    DuelResult result;
    result.pairs = pairs;
    double sum = 0.0;
    double sumSquares = 0.0;
    for (int pair = 0; pair < pairs; ++pair) {
        PairDice dice(seed, pair);
        double pairPoints = 0.0;
        for (int firstSide : {1, 0}) {
            const int points = playGame(tested, opponent, firstSide, dice, observer);
            pairPoints += points;
            if (points > 0) {
                ++result.wins[static_cast<std::size_t>(points - 1)];
            } else if (points < 0) {
                ++result.losses[static_cast<std::size_t>(-points - 1)];
            } else {
                ++result.unfinished;
            }
        }
        const double mean = pairPoints / 2.0;
        sum += mean;
        sumSquares += mean * mean;
    }
    if (pairs > 0) {
        result.pointsPerGame = sum / pairs;
        const double variance = pairs > 1 ? (sumSquares - sum * sum / pairs) / (pairs - 1) : 0.0;
        result.interval95 = 1.96 * std::sqrt(std::max(variance, 0.0) / pairs);
    }
    return result;
}

}  // namespace train
