#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "money_game.h"

namespace train {

// The outcome of a series of cubeless money games for the tested side.
struct DuelResult {
    int pairs = 0;
    double pointsPerGame = 0.0;
    // Half width of the 95% interval of pointsPerGame, from the spread of
    // the pair means.
    double interval95 = 0.0;
    // Index 0 single, 1 gammon, 2 backgammon.
    std::array<int, 3> wins{};
    std::array<int, 3> losses{};
    int unfinished = 0;
};

// Called before every move with the position, the roll and the side on roll.
using PositionObserver = std::function<void(const MoneyGame&, const BoardPosition::Dice&, int)>;

// Plays `pairs` pairs of games from the starting position. The tested side
// always plays the rival (side 1). Both games of a pair use the same dice
// sequence; the first opens with the tested side on roll, the second with
// the opponent, after a non-double opening roll.
DuelResult runDuel(MovePicker& tested, MovePicker& opponent, int pairs, std::uint32_t seed,
                   const PositionObserver& observer = {});

// Makes one picker for one thread of a parallel duel.
using PickerFactory = std::function<std::unique_ptr<MovePicker>()>;

// The same duel with the pairs shared among `threads` threads, each with
// pickers of its own; for pickers whose choices depend only on the position
// and the roll, the result equals runDuel's.
DuelResult runDuelOnThreads(const PickerFactory& tested, const PickerFactory& opponent, int pairs,
                            std::uint32_t seed, int threads);

}  // namespace train
