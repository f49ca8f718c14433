#include "app/game_start.h"

#include "app/background_reviews.h"
#include "app/storage_notice.h"
#include "economy/end_game_screen.h"
#include "economy/round_table.h"
#include "economy/scenes/economy_scenes.h"
#include "economy/screen_parts/economy_links.h"
#include "match/game_scene.h"
#include "match/match_links.h"
#include "match/saved/open_match.h"
#include "model/storage/document_batch.h"
#include "navigation/scene_factory.h"
#include "services/reminder_notifications.h"
#include "shell/no_money_popup.h"
#include "shell/shell_links.h"
#include "shell/shell_scenes.h"
#include "shell/splash_start.h"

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
    BackgroundReviews::matchEnded();
    return screen;
}

void installGameLinks() {
    navigation::SceneFactory& scenes = navigation::SceneFactory::getInstance();
    shell::register_shell_scenes(scenes);
    economy_scenes::register_economy_scenes(scenes);
    scenes.registerScene(navigation::Destination::MATCH,
                         [](int) { return GameScene::createScene(); });

    MatchLinks& match = MatchLinks::installed();
    match.roundTable.set(&makeRoundTable);
    match.endScreen.set(&makeEndScreen);

    ShellLinks& shell = ShellLinks::installed();
    shell.resetSavedMatch = &GameScene::setDefaults;
    shell.isMatchOpen = &saved_match::is_match_open;
    shell.statisticsScreen.set(&economy_scenes::make_statistics_screen);

    EconomyLinks::installed().noMoneyPopup.set(
        [](std::function<void(int)> onAnswer) -> TarnBaseLayer* {
            NoMoneyPopup* notice = NoMoneyPopup::create(false);
            if (notice) notice->onAnswer = std::move(onAnswer);
            return notice;
        });
}

bool startGame() {
    // Saves a kill interrupted are finished before any record is read.
    storage::finish_pending_saves();
    StorageNotice::install();
    services::ReminderNotifications::install();
    installGameLinks();
    return shell::start_splash();
}

}  // namespace app
