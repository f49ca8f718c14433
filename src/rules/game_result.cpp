/*
 * Reads a game's result off the stacks of a position: a full borne-off stack names the winner, the
 * loser's checkers grade the win, and resultChances restates both for the rival, side 1.
 */
#include "rules/game_result.h"

#include "rules/board_position.h"
#include "table/board_geometry.h"

int winnerOf(const BoardPosition& position) {
    if (!position.hasPosition()) {
        return -1;
    }
    for (int side = 0; side < 2; ++side) {
        if (position.removed[static_cast<std::size_t>(side)].size() >=
            table::geometry::kCheckersPerSide) {
            return side;
        }
    }
    return -1;
}

int pointsOf(const BoardPosition& position) {
    const int won = winnerOf(position);
    if (won < 0) {
        return 0;
    }
    const int lost = 1 - won;
    // One checker off rules out gammon and backgammon, so this test comes before the bar and home
    // tests.
    if (!position.removed[static_cast<std::size_t>(lost)].empty()) {
        return 1;
    }
    if (!position.bar[static_cast<std::size_t>(lost)].empty()) {
        return 3;
    }
    for (int point = table::geometry::home_first(won); point <= table::geometry::home_last(won);
         ++point) {
        if (position.checkersOn(lost, point) > 0) {
            return 3;
        }
    }
    return 2;
}

Chances resultChances(const BoardPosition& position) {
    const int points = pointsOf(position);
    const float gammon = points >= 2 ? 1.0f : 0.0f;
    const float backgammon = points >= 3 ? 1.0f : 0.0f;
    if (winnerOf(position) == 1) {
        return {1.0f, gammon, backgammon, 0.0f, 0.0f};
    }
    // An unfinished position also ends here, with five zeros like a single loss, so ask winnerOf
    // first.
    return {0.0f, 0.0f, 0.0f, gammon, backgammon};
}
