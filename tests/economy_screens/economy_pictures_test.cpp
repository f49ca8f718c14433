// The market, the daily reward and the statistics drawn offscreen with the
// real renderer in every language: each screen draws a picture, and each
// step a player takes on it (a tab, a purchase question, a collected reward,
// the statistics' table) changes what is on the screen. A failing case
// leaves its last frame among the test screenshots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "support/png_image.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
// Long enough for every screen's entrance to settle.
constexpr float kSettle = 1.5f;

struct Picture {
    std::string name;
    testing_support::Image image;
};

class EconomyPictures : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        shell::apply_startup_layout();
        Localization::getInstance().fillValuesForLanguage(
            Localization::languageForCode(GetParam()));
        model::user_info account;
        account.level = 9;
        account.credits = 23456;
        account.save();
    }

    void take(const std::string& name) {
        stage_.advance(kSettle);
        const std::string path = stage_.dataDir() + name + ".png";
        ASSERT_TRUE(stage_.saveScreenshot(path)) << name;
        pictures_.push_back({name, testing_support::readPng(path)});
        ASSERT_EQ(pictures_.back().image.width, kWidth) << name;
    }

    // Pixels of the two pictures that differ by more than blending noise.
    static int changedPixels(const testing_support::Image& a, const testing_support::Image& b) {
        int changed = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            changed += !testing_support::near(a.pixels[i], b.pixels[i], 8);
        }
        return changed;
    }

    // Distinct colours, coarsely: a blank or one-colour frame has one or two.
    static std::size_t colours(const testing_support::Image& image) {
        std::vector<bool> seen(1 << 12);
        std::size_t count = 0;
        for (const engine::Color4B& p : image.pixels) {
            const std::size_t key = (p.r >> 4) << 8 | (p.g >> 4) << 4 | p.b >> 4;
            count += !seen[key];
            seen[key] = true;
        }
        return count;
    }

    testing_support::GameStage stage_{testing_support::OffscreenRenderer::create(kWidth, kHeight)};
    std::vector<Picture> pictures_;
};

TEST_P(EconomyPictures, EveryScreenDrawsAndEveryStepChangesThePicture) {
    stage_.run(MarketScene::createScene(0));
    take("market-dice");
    engine::Node* market = stage_.find("marketScene");
    ASSERT_TRUE(market);
    // As a price press does: the page makes way for the question.
    stage_.find("marketScene/page_0")->setVisible(false);
    auto* popup = BuyItemPopup::create({model::KIND_DICE, 3, 2500, 6}, 2500);
    ASSERT_TRUE(popup);
    market->addChild(popup, 100);
    popup->setCameraMask(market->getCameraMask(), true);
    take("market-buy");

    stage_.run(MarketScene::createScene(1));
    take("market-checkers");

    stage_.run(DailyRewardScene::createScene());
    take("daily-open");
    auto* daily = dynamic_cast<DailyRewardScene*>(stage_.find("dailyRewardScene"));
    ASSERT_TRUE(daily);
    daily->collect(1);
    stage_.frame();
    take("daily-waiting");

    model::stat_data stats;
    stats.game = 12;
    stats.win = 7;
    stats.s_win = 5;
    stats.g_win = 2;
    stats.s_loose = 4;
    stats.b_loose = 1;
    stats.hints_used = 3;
    auto* layer = StatisticsScreen::create(stats);
    ASSERT_TRUE(layer);
    auto* holder = engine::Scene::create();
    holder->addChild(layer);
    stage_.run(holder);
    take("stats-circle");
    layer->toggleStats();
    take("stats-table");
    // The figures page reads the counts by level and of the dice it was
    // created with: a new layer.
    stats.level_matches = {6, 4, 2};
    stats.level_match_wins = {4, 2, 1};
    stats.level_games = {21, 11, 5};
    stats.level_game_wins = {13, 5, 2};
    stats.die_faces = {101, 96, 99, 104, 97, 103};
    stats.rolls = 300;
    stats.doubles = 52;
    stats.reviewed_luck = -0.42f;
    stats.reviewed_games = 8;
    auto* figures = StatisticsScreen::create(stats);
    ASSERT_TRUE(figures);
    auto* figuresHolder = engine::Scene::create();
    figuresHolder->addChild(figures);
    stage_.run(figuresHolder);
    figures->showPage(StatisticsScreen::Page::figures);
    take("stats-figures");

    // A screen is a picture of many colours, never a blank frame.
    for (const Picture& picture : pictures_) {
        EXPECT_GT(colours(picture.image), 20u) << picture.name;
    }
    // Every step shows: a thousand pixels is well under a line of text.
    for (std::size_t i = 1; i < pictures_.size(); ++i) {
        EXPECT_GT(changedPixels(pictures_[i - 1].image, pictures_[i].image), 1000)
            << pictures_[i - 1].name << " to " << pictures_[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, EconomyPictures, ::testing::Values("en", "tr", "ar"));

}  // namespace
