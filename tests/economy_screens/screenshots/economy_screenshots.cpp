// Draws the market, the daily reward and the statistics offscreen with the
// real renderer and saves them as PNG files, for looking at their layouts in
// every language and frame shape (not a test):
//   economy_screenshots OUTPUT_DIR [WIDTHxHEIGHT] [en|tr|ar]
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "economy/daily_reward/daily_reward_scene.h"
#include "economy/market/buy_item_popup.h"
#include "economy/market/market_scene.h"
#include "economy/statistics/statistics_screen.h"
#include "model/stat_data.h"
#include "model/user_info.h"
#include "platform/engine/scene.h"
#include "services/localization.h"
#include "shell/startup_layout.h"
#include "support/game_stage.h"
#include "support/offscreen_renderer.h"

namespace {

// Kept at file scope because a gtest body takes no arguments: main() fills these in before it runs
// the test.
std::string out_dir, language = "en";
int width = 960, height = 540;

void save(testing_support::GameStage& stage, const std::string& name) {
    // Moves the screen on by 1.5 seconds, so that the picture shows it after its opening movement
    // has had time to play.
    stage.advance(1.5f);
    const std::string path = out_dir + "/" + name + "-" + std::to_string(width) + "x" +
                             std::to_string(height) + "-" + language + ".png";
    // A failed write is only reported, so the remaining screens are still drawn.
    if (!stage.saveScreenshot(path)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

TEST(EconomyScreenshots, EveryScreen) {
    testing_support::GameStage stage(testing_support::OffscreenRenderer::create(width, height));
    shell::apply_startup_layout();
    Localization::getInstance().fillValuesForLanguage(Localization::languageForCode(language));
    model::user_info account;
    account.level = 9;
    account.credits = 23456;
    // Saved before the first scene is created, so that a screen reading the stored profile finds
    // this level and these credits.
    account.save();

    stage.run(MarketScene::createScene(0));
    save(stage, "market-dice");
    engine::Node* market = stage.find("marketScene");
    // As a price press does: the page makes way for the question.
    stage.find("marketScene/page_0")->setVisible(false);
    auto* popup = BuyItemPopup::create({model::KIND_DICE, 3, 2500, 6}, 2500);
    market->addChild(popup, 100);
    // Set after the popup joins the market, so that it is drawn by the same cameras as the scene
    // below it.
    popup->setCameraMask(market->getCameraMask(), true);
    save(stage, "market-buy");

    stage.run(MarketScene::createScene(1));
    save(stage, "market-checkers");

    stage.run(DailyRewardScene::createScene());
    save(stage, "daily-open");
    auto* scene = dynamic_cast<DailyRewardScene*>(stage.find("dailyRewardScene"));
    // Collecting changes the scene already on the stage, so the second picture shows the state
    // after the claim.
    if (scene) scene->collect(1);
    stage.frame();
    save(stage, "daily-waiting");

    // The counters agree with each other: 5 + 2 make the 7 wins, 4 + 1 the 5 losses, together 12
    // games.
    model::stat_data stats;
    stats.game = 12;
    stats.win = 7;
    stats.s_win = 5;
    stats.g_win = 2;
    stats.s_loose = 4;
    stats.b_loose = 1;
    auto* layer = StatisticsScreen::create(stats);
    auto* holder = engine::Scene::create();
    holder->addChild(layer);
    // The running scene holds the layer as its child, which keeps the pointer usable for
    // toggleStats() below.
    stage.run(holder);
    save(stage, "stats-circle");
    layer->toggleStats();
    save(stage, "stats-table");
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest() has already removed its own flags from argv, so only the program's
    // arguments are counted here.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [WIDTHxHEIGHT] [en|tr|ar]\n", argv[0]);
        return 2;
    }
    out_dir = argv[1];
    // Text that does not begin with a number leaves both defaults, 960 and 540, in place.
    if (argc > 2) std::sscanf(argv[2], "%dx%d", &width, &height);
    if (argc > 3) language = argv[3];
    std::filesystem::create_directories(out_dir);
    return RUN_ALL_TESTS();
}
