#include "app/game_start.h"

#include "economy/end_game_screen.h"
#include "economy/round_table.h"
#include "match/game_scene.h"
#include "match/match_links.h"
#include "navigation/scene_factory.h"
#include "services/reminder_notifications.h"
#include "shell/game_start.h"
#include "shell/shell_links.h"
#include "shell/shell_scenes.h"

namespace app {

TarnBaseLayer* makeRoundTable(std::vector<std::pair<int, int>> rows,
                              std::vector<model::user_gen_info> players, OnClick onClick) {
    RoundTable* table = RoundTable::create(std::move(rows), std::move(players));
    if (table) table->onClick = std::move(onClick);
    return table;
}

TarnBaseLayer* makeEndScreen(std::pair<int, int> scores, std::vector<model::round_result> rounds,
                             std::vector<model::user_gen_info> players, unsigned long bet,
                             OnClick onClick) {
    EndGameScreen* screen =
        EndGameScreen::create(scores, std::move(rounds), std::move(players), bet);
    if (screen) screen->onClick = std::move(onClick);
    return screen;
}

void installGameLinks() {
    navigation::SceneFactory& scenes = navigation::SceneFactory::getInstance();
    shell::register_shell_scenes(scenes);
    scenes.registerScene(navigation::Destination::MATCH,
                         [](int) { return GameScene::createScene(); });

    MatchLinks& match = MatchLinks::installed();
    match.roundTable.set(&makeRoundTable);
    match.endScreen.set(&makeEndScreen);

    ShellLinks::installed().resetSavedMatch = &GameScene::setDefaults;
}

bool startGame() {
    services::ReminderNotifications::install();
    installGameLinks();
    return shell::start_game();
}

}  // namespace app
