#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "model/round_result.h"
#include "model/user_gen_info.h"
#include "navigation/maker.h"

namespace engine {
class Button;
}  // namespace engine

class TarnBaseLayer;

// What the match shows from other screen folders over its table, set by the
// app at start-up so that the match links none of them. What is not set
// shows nothing (and says so in the log).
struct MatchLinks {
    using OnClick = std::function<void(engine::Button*)>;

    // The round table: rows of (user, computer) pairs of the round's points,
    // dice totals, doubles and the match score; the players, the user first.
    // Its "CONTINUE" reports to onClick.
    navigation::Maker<TarnBaseLayer*(std::vector<std::pair<int, int>> rows,
                                     std::vector<model::user_gen_info> players, OnClick onClick)>
        roundTable{"round table"};
    // The end screen with the match score, every round, the players and the
    // bet; its "PLAY" and "MENU" report to onClick.
    navigation::Maker<TarnBaseLayer*(
        std::pair<int, int> scores, std::vector<model::round_result> rounds,
        std::vector<model::user_gen_info> players, unsigned long bet, OnClick onClick)>
        endScreen{"end screen"};

    static MatchLinks& installed();
};
