/*
 * Keeps the player's running counts and works out levels and averages from them. The constructor
 * loads the document and then brings the lists to their fixed lengths, which the counting methods
 * rely on when they index. Those methods raise their counters through count_one, which stops at
 * the top of the range, and save the whole record after a change. The level and average functions
 * only read.
 */
#include "model/stat_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/record_fields.h"

namespace model {

namespace {

constexpr const char* kDocument = "stat_data.json";
// A count is never negative.
constexpr json::bounds kCount{0, std::numeric_limits<int>::max()};
// The lists have no bounds here because fit_lists repairs them after loading. reviewed_luck has
// none because a sum of luck may be negative.
const json::fields<stat_data, 18> kFields{{
    {"game", &stat_data::game, kCount},
    {"win", &stat_data::win, kCount},
    {"s_win", &stat_data::s_win, kCount},
    {"g_win", &stat_data::g_win, kCount},
    {"b_win", &stat_data::b_win, kCount},
    {"s_loose", &stat_data::s_loose, kCount},
    {"g_loose", &stat_data::g_loose, kCount},
    {"b_loose", &stat_data::b_loose, kCount},
    {"hints_used", &stat_data::hints_used, kCount},
    {"level_matches", &stat_data::level_matches},
    {"level_match_wins", &stat_data::level_match_wins},
    {"level_games", &stat_data::level_games},
    {"level_game_wins", &stat_data::level_game_wins},
    {"die_faces", &stat_data::die_faces},
    {"rolls", &stat_data::rolls, kCount},
    {"doubles", &stat_data::doubles, kCount},
    {"reviewed_luck", &stat_data::reviewed_luck},
    {"reviewed_games", &stat_data::reviewed_games, kCount},
}};

constexpr std::size_t kFaces = 6;

// A list of the wanted length whatever the document held: missing entries
// count 0, and so do negative ones.
void fit(std::vector<int>& counts, std::size_t length) {
    // Also cuts a list that is too long, so extra entries are lost at the next save.
    counts.resize(length, 0);
    for (int& count : counts) count = std::max(count, 0);
}

void fit_lists(stat_data& stats) {
    for (std::vector<int>* list : {&stats.level_matches, &stats.level_match_wins,
                                   &stats.level_games, &stats.level_game_wins}) {
        fit(*list, stat_data::kLevels);
    }
    fit(stats.die_faces, kFaces);
}

// A count read from an edited document may already be at the top of the range.
void count_one(int& counter) {
    if (counter < std::numeric_limits<int>::max()) {
        ++counter;
    }
}

}  // namespace

// The lists are fitted even when nothing was loaded, so they have their full length on a first
// start too.
stat_data::stat_data() {
    json::load_record(*this, kDocument, kFields);
    fit_lists(*this);
}

void stat_data::save() const {
    json::save_record(*this, kDocument, kFields);
}

void stat_data::hint_used() {
    count_one(hints_used);
    save();
}

void stat_data::game_start() {
    count_one(game);
    save();
}

// A state that is not a win for either side changes no counter, though the record is still saved.
void stat_data::round_finish(BOARD_STATE state) {
    switch (state) {
        case USER_WON_BACKGAMMON:
            count_one(b_win);
            break;
        case USER_WON_GAMMON:
            count_one(g_win);
            break;
        case USER_WON_SINGLE:
            count_one(s_win);
            break;
        case RIVAL_WON_BACKGAMMON:
            count_one(b_loose);
            break;
        case RIVAL_WON_GAMMON:
            count_one(g_loose);
            break;
        case RIVAL_WON_SINGLE:
            count_one(s_loose);
            break;
        default:
            break;
    }
    save();
}

// A loss has no counter of its own, so nothing is written for it.
void stat_data::game_finish(bool won) {
    if (won) {
        count_one(win);
        save();
    }
}

void stat_data::level_match_start(int level) {
    // Guards the index below; a level outside the range is ignored without saving.
    if (level < 0 || level >= kLevels) return;
    count_one(level_matches[static_cast<std::size_t>(level)]);
    save();
}

void stat_data::level_round_finish(int level, bool won) {
    if (level < 0 || level >= kLevels) return;
    count_one(level_games[static_cast<std::size_t>(level)]);
    if (won) count_one(level_game_wins[static_cast<std::size_t>(level)]);
    save();
}

void stat_data::level_match_won(int level) {
    if (level < 0 || level >= kLevels) return;
    count_one(level_match_wins[static_cast<std::size_t>(level)]);
    save();
}

// Counts the rolls of both sides over the whole match and saves once at the end. Nothing marks a
// match as counted, so a second call with the same one adds its dice again.
void stat_data::count_dice(const match_record::record& match) {
    for (const match_record::game& played : match.games) {
        for (const match_record::action& done : played.actions) {
            if (done.kind != match_record::action_kind::roll) continue;
            count_one(rolls);
            if (done.dice[0] == done.dice[1]) count_one(doubles);
            // Both dice count, so a double 4 adds two to the fourth entry. A value outside 1 to 6
            // would index past the list and is skipped.
            for (const int die : done.dice) {
                if (die >= 1 && die <= static_cast<int>(kFaces)) {
                    count_one(die_faces[static_cast<std::size_t>(die - 1)]);
                }
            }
        }
    }
    save();
}

int stat_data::get_badge_level() const {
    // Too few games say little about the share, and returning here also keeps the division from
    // meeting a zero. Later, 10 wins in 20 games give 0.5 and so level 3.
    if (game < 10) {
        return 1;
    }
    const float share = static_cast<float>(win) / static_cast<float>(game);
    if (share >= 0.65f) {
        return 4;
    }
    if (share >= 0.5f) {
        return 3;
    }
    if (share >= 0.35f) {
        return 2;
    }
    return 1;
}

int stat_data::get_user_rival_level() const {
    if (game < 4) {
        return 1;
    }
    // One game is left out of the divisor: 2 wins with game at 5 give 2 / 4 = 0.5, which is level
    // 1. The check above keeps the divisor at 3 or more.
    const float share = static_cast<float>(win) / static_cast<float>(game - 1);
    if (share < 0.4f) {
        return 0;
    }
    if (share < 0.55f) {
        return 1;
    }
    return 2;
}

// Sum and count change together or not at all, so that a refused value cannot skew the average.
void add_reviewed_luck(stat_data& stats, double luck_sum, int games) {
    if (games <= 0 || !std::isfinite(luck_sum)) return;
    // Compares by subtracting from the maximum, since adding first could overflow.
    if (stats.reviewed_games > std::numeric_limits<int>::max() - games) return;
    // Added up as a double so that the range can be checked before the total is narrowed to a
    // float.
    const double total = static_cast<double>(stats.reviewed_luck) + luck_sum;
    if (std::fabs(total) > std::numeric_limits<float>::max()) return;
    stats.reviewed_luck = static_cast<float>(total);
    stats.reviewed_games += games;
    stats.save();
}

double average_reviewed_luck(const stat_data& stats) {
    // With no games reviewed the average is 0, which avoids dividing by zero; a sum of 1.5 over 3
    // games gives 0.5.
    if (stats.reviewed_games <= 0) return 0.0;
    return static_cast<double>(stats.reviewed_luck) / stats.reviewed_games;
}

}  // namespace model
