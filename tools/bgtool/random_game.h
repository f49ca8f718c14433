#pragma once

#include <functional>
#include <optional>
#include <string>

#include "table/board_state.h"
#include "table_position.h"

namespace bgtool {

struct GameOutcome {
    BOARD_STATE state = BOARD_IN_PLAY;
    int plies = 0;
};

// Told of every turn before it is played: the position, the side to move and its roll.
using TurnObserver =
    std::function<void(const TablePosition& position, int side, int firstDie, int secondDie)>;

// Plays one game from the starting position with dice and uniformly random
// legal moves from the process-wide random source. Every move is played by
// the rules engine and replayed step by step on a table model, as the match
// does, and after every move the game checks that
//  - each side still has fifteen checkers,
//  - undoing the move in the rules engine restores its position exactly,
//  - the table accepted every step and agrees with the rules engine,
//  - undoing the steps on the table restores its position and hands back the dice.
// Returns a description of the first broken invariant, or nothing.
std::optional<std::string> playRandomGame(GameOutcome& outcome, const TurnObserver& observer = {});

}  // namespace bgtool
