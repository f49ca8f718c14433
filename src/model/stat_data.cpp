#include "model/stat_data.h"

#include <limits>

#include "model/record_fields.h"

namespace model {

namespace {

constexpr const char* kDocument = "stat_data.json";
// A count is never negative.
constexpr json::bounds kCount{0, std::numeric_limits<int>::max()};
const json::fields<stat_data, 9> kFields{{
    {"game", &stat_data::game, kCount},
    {"win", &stat_data::win, kCount},
    {"s_win", &stat_data::s_win, kCount},
    {"g_win", &stat_data::g_win, kCount},
    {"b_win", &stat_data::b_win, kCount},
    {"s_loose", &stat_data::s_loose, kCount},
    {"g_loose", &stat_data::g_loose, kCount},
    {"b_loose", &stat_data::b_loose, kCount},
    {"hints_used", &stat_data::hints_used, kCount},
}};

// A count read from an edited document may already be at the top of the range.
void count_one(int& counter) {
    if (counter < std::numeric_limits<int>::max()) {
        ++counter;
    }
}

}  // namespace

stat_data::stat_data() {
    json::load_record(*this, kDocument, kFields);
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

void stat_data::game_finish(bool won) {
    if (won) {
        count_one(win);
        save();
    }
}

int stat_data::get_badge_level() const {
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
    const float share = static_cast<float>(win) / static_cast<float>(game - 1);
    if (share < 0.4f) {
        return 0;
    }
    if (share < 0.55f) {
        return 1;
    }
    return 2;
}

}  // namespace model
