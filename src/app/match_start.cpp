/*
 * Starts directly in a match, with a placeholder as its menu. startGame prepares the reminders,
 * the pictures, the sound and the links before it makes any scene, and returns the scene for its
 * caller to run. The links turn a match's request for a round table or an end screen into the
 * economy screens.
 */
#include "app/match_start.h"

#include <utility>

#include "app/placeholder_menu.h"
#include "economy/end_game_screen.h"
#include "economy/round_table.h"
#include "match/game_scene.h"
#include "match/match_links.h"
#include "model/saved_game_data.h"
#include "platform/engine/sprite_frame_cache.h"
#include "services/reminder_notifications.h"
#include "services/sound_player.h"

namespace app {

void installMatchLinks() {
    MatchLinks& links = MatchLinks::installed();
    links.menu = &PlaceholderMenu::createScene;
    links.roundTable = [](std::vector<std::pair<int, int>> rows,
                          std::vector<model::user_gen_info> players,
                          MatchLinks::OnClick onClick) -> engine::Node* {
        RoundTable* table = RoundTable::create(std::move(rows), std::move(players));
        // When the table could not be made there is nothing to attach the handler to, and the null
        // goes back to the match.
        if (table) table->onClick = std::move(onClick);
        return table;
    };
    links.endScreen = [](std::pair<int, int> scores, std::vector<model::round_result> rounds,
                         std::vector<model::user_gen_info> players, unsigned long bet,
                         MatchLinks::OnClick onClick) -> engine::Node* {
        EndGameScreen* screen = EndGameScreen::create(scores, rounds, players, bet);
        if (screen) screen->onClick = std::move(onClick);
        return screen;
    };
}

engine::Scene* startGame() {
    services::ReminderNotifications::install();
    // The widgets' pictures (bars, avatars) come from the menu's sheet.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("main_menu.plist");
    SoundPlayer::preloadSounds();
    SoundPlayer::startMenuMusic();
    // Comes before the match scene is created, since the match reaches its menu, round table and
    // end screen through these links.
    installMatchLinks();
    // With no open match the documents are those of a fresh one, as the
    // menu leaves them.
    if (!model::saved_game_data().active) GameScene::setDefaults();
    // If the match scene cannot be made, the placeholder menu is returned in its place.
    if (engine::Scene* match = GameScene::createScene()) return match;
    return PlaceholderMenu::createScene();
}

}  // namespace app
