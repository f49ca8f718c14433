#pragma once

#include "table/board_state.h"

namespace model {

// Lifetime counts of matches and round outcomes, kept in "stat_data.json",
// and the two grades derived from them.
class stat_data {
  public:
    // Loads the document; without one every count is 0 and nothing is
    // written until the first change.
    stat_data();

    void save() const;

    // A new match was set up (not a resumed one).
    void game_start();
    // Counts the round under its outcome; saves even when the state is no
    // outcome.
    void round_finish(BOARD_STATE state);
    // Counts a won match; a lost one changes and writes nothing.
    void game_finish(bool won);
    // Counts one hint asked for and saves.
    void hint_used();

    // 1..4 from the share of matches won, once ten have been played.
    int get_badge_level() const;
    // The computer opponent's strength, 0..2, from the share of earlier
    // matches won (the match being started is already counted).
    int get_user_rival_level() const;

    int game = 0;
    int win = 0;
    int s_win = 0;
    int g_win = 0;
    int b_win = 0;
    int s_loose = 0;
    int g_loose = 0;
    int b_loose = 0;
    // Hints the player asked the coach for, at every table.
    int hints_used = 0;
};

}  // namespace model
