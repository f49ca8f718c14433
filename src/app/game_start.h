#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "model/round_result.h"
#include "model/user_gen_info.h"

namespace engine {
class Button;
}  // namespace engine

class TarnBaseLayer;

namespace app {

using OnClick = std::function<void(engine::Button*)>;

// The game's start once the engine has its window: the reminder
// notifications, every scene and screen one folder opens from another, and
// the splash, which resumes an open match or opens the menu. False when the
// splash cannot be made.
bool startGame();

// Registers the scenes the screens open (menu, settings, help, market, daily
// reward, the match) and the screens one folder shows from another (round
// table, end screen, statistics, the no-money notice).
void installGameLinks();

// The round table and the end screen, their buttons reporting to onClick.
TarnBaseLayer* makeRoundTable(std::vector<std::pair<int, int>> rows,
                              std::vector<model::user_gen_info> players, OnClick onClick);
TarnBaseLayer* makeEndScreen(std::pair<int, int> scores, std::vector<model::round_result> rounds,
                             std::vector<model::user_gen_info> players, unsigned long bet,
                             OnClick onClick);

}  // namespace app
