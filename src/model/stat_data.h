#pragma once

#include <vector>

#include "model/match_record.h"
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

    // The same counts by the computer's level (0..2; another level counts
    // nothing): a match started, a round finished, a match won.
    void level_match_start(int level);
    void level_round_finish(int level, bool won);
    void level_match_won(int level);
    // Every die of every roll of a recorded match.
    void count_dice(const match_record::record& match);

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

    static constexpr int kLevels = 3;
    // By level, each of kLevels entries (documents written before they were
    // kept read as zeros).
    std::vector<int> level_matches;
    std::vector<int> level_match_wins;
    std::vector<int> level_games;
    std::vector<int> level_game_wins;
    // The dice by face, 1..6 in six entries; the rolls and the doubles among them.
    std::vector<int> die_faces;
    int rolls = 0;
    int doubles = 0;
    // The player's luck over the matches the coach reviewed: the equity the
    // player's rolls gained against the average roll, summed over the games
    // of those matches, and how many games that is.
    float reviewed_luck = 0.0f;
    int reviewed_games = 0;
};

// Adds a reviewed match's luck (the sum over its games) and its games, and
// saves. Nothing changes, and nothing is written, for no games, a negative
// count, a luck that is no finite number, or totals the record cannot hold.
// The review calls it once per match, inside the document batch that keeps
// the review, so that a killed app never counts a match twice.
void add_reviewed_luck(stat_data& stats, double luck_sum, int games);

// The player's average luck per reviewed game; 0 before the first.
double average_reviewed_luck(const stat_data& stats);

}  // namespace model
