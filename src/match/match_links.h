#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "model/round_result.h"
#include "model/user_gen_info.h"

namespace engine {
class Button;
class Node;
class Scene;
}  // namespace engine

// What the match opens from other folders: the menu it leaves to, and the
// round table and end screen it shows over the table. The application sets
// them at start-up, so the match needs no other screen's code; one that is
// not set opens nothing.
struct MatchLinks {
    using OnClick = std::function<void(engine::Button*)>;

    std::function<engine::Scene*()> menu;
    // rows: (user, computer) pairs of the round's points, dice totals,
    // doubles and the match score; players: the user first.
    std::function<engine::Node*(std::vector<std::pair<int, int>> rows,
                                std::vector<model::user_gen_info> players, OnClick onClick)>
        roundTable;
    std::function<engine::Node*(std::pair<int, int> scores, std::vector<model::round_result> rounds,
                                std::vector<model::user_gen_info> players, unsigned long bet,
                                OnClick onClick)>
        endScreen;

    static MatchLinks& installed();
};
