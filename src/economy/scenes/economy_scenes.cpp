/*
 * Connects the economy's screens to the rest of the app: two scenes become factory entries that
 * are built on request, while the statistics layer is made directly.
 */
#include "economy/scenes/economy_scenes.h"

#include <algorithm>

#include "economy/daily_reward/daily_reward_scene.h"
#include "economy/market/market_scene.h"
#include "economy/statistics/statistics_screen.h"
#include "model/stat_data.h"
#include "navigation/scene_factory.h"

namespace economy_scenes {

void register_economy_scenes(navigation::SceneFactory& factory) {
    factory.registerScene(navigation::Destination::MARKET, [](int tab) {
        // Clamped before the cast, because -1 would otherwise turn into a huge unsigned number; it
        // asks for tab 0 instead.
        return MarketScene::createScene(static_cast<unsigned int>(std::max(tab, 0)));
    });
    factory.registerScene(navigation::Destination::DAILY_REWARD,
                          [](int) { return DailyRewardScene::createScene(); });
}

TarnBaseLayer* make_statistics_screen(std::function<void(engine::Button*)> onClick) {
    StatisticsScreen* screen = StatisticsScreen::create(model::stat_data());
    if (screen) screen->onClick = std::move(onClick);
    return screen;
}

}  // namespace economy_scenes
