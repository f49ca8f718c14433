// The statistics layer: the win circle growing to the share won, its legend,
// the table of every counter, and the layer opened and closed over the menu.

#include "economy/statistics/statistics_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/scenes/economy_scenes.h"
#include "economy/screen_parts/screen_frame.h"
#include "economy/statistics/stat_box.h"
#include "economy_screens/screens_fixture.h"
#include "model/stat_data.h"
#include "navigation/scene_factory.h"
#include "platform/engine/director.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "shell/menu_scene.h"
#include "shell/preload.h"
#include "shell/shell_links.h"
#include "shell/shell_scenes.h"
#include "support/recording_backend.h"
#include "widgets/color.h"

namespace {

using economy_screens_test::ScreensTest;

class StatisticsTest : public ScreensTest {
  protected:
    void TearDown() override {
        ShellLinks::installed().statisticsScreen.set(nullptr);
        ScreensTest::TearDown();
    }
    // The layer alone on a scene, with its back button counted.
    StatisticsScreen* show(const model::stat_data& stats) {
        StatisticsScreen* screen = StatisticsScreen::create(stats);
        EXPECT_NE(screen, nullptr);
        screen->setName("stats");
        screen->onClick = [this](engine::Button* pressed) {
            closedWith.push_back(pressed->getTag());
        };
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screen);
        stage.run(scene);
        return screen;
    }
    static model::stat_data record(int games, int wins) {
        model::stat_data stats;
        stats.game = games;
        stats.win = wins;
        stats.s_win = 1;
        stats.g_win = 2;
        stats.b_win = 3;
        stats.s_loose = 4;
        stats.g_loose = 5;
        stats.b_loose = 6;
        return stats;
    }
    StatBox& box() const { return the<StatBox>("stats/bg/statBox"); }

    std::vector<int> closedWith;
};

TEST_F(StatisticsTest, TheWinCircleGrowsToTheShareWonAndShowsItsLegend) {
    show(record(8, 6));
    EXPECT_FLOAT_EQ(box().getWinAngle(), 270);
    EXPECT_EQ(box().getChildByName("legend"), nullptr);
    stage.advance(0.1f);
    EXPECT_NE(box().getChildByName(StatBox::PERCENT_NAME), nullptr);
    EXPECT_EQ(box().getChildByName("legend"), nullptr);
    stage.advance(1);
    // One sector at the end, however many steps drew one.
    int sectors = 0;
    for (const engine::Node* child : box().getChildren()) {
        sectors += child->getName() == StatBox::PERCENT_NAME ? 1 : 0;
    }
    EXPECT_EQ(sectors, 1);
    const engine::Node* legend = box().getChildByName("legend");
    ASSERT_NE(legend, nullptr);
    EXPECT_NE(labelShowing(legend, Localization::localize("SB_TOTAL")), nullptr);
    EXPECT_NE(labelShowing(legend, Localization::localize("SB_WINS")), nullptr);
    EXPECT_NE(labelShowing(legend, "8"), nullptr);
    EXPECT_NE(labelShowing(legend, "6"), nullptr);
    // The grown circle waits for input (once the simulated video has loaded).
    stage.advance(3);
    EXPECT_LT(engine::Director::getInstance().secondsUntilNextFrame(), 0);
}

// Triangles drawn in the last frame in the colour of the matches played.
int totalColourTriangles(const testing_support::RecordingBackend& drawn) {
    const engine::Color4B total = color::stat_total_color();
    int count = 0;
    for (const testing_support::DrawCall& call : drawn.calls) {
        for (const engine::Vertex2D& vertex : call.vertices) {
            const engine::Color4B c = vertex.color;
            count += c.r == total.r && c.g == total.g && c.b == total.b && c.a == total.a ? 1 : 0;
        }
    }
    return count / 3;
}

// Before the first match the chart is empty: no disc in the colour of the
// matches played (only the legend's dot), no win sector.
TEST_F(StatisticsTest, NoMatchesShowAnEmptyChart) {
    show(record(8, 6));
    stage.advance(1);
    auto& drawn = static_cast<testing_support::RecordingBackend&>(stage.renderer().backend());
    const int withMatches = totalColourTriangles(drawn);
    EXPECT_GE(withMatches, StatBox::SEGMENTS);

    show(model::stat_data());
    EXPECT_FLOAT_EQ(box().getWinAngle(), 0);
    stage.advance(1);
    EXPECT_LT(totalColourTriangles(drawn), StatBox::SEGMENTS / 2) << "the legend's dot alone";
    const engine::Node* legend = box().getChildByName("legend");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(all<engine::Label>(legend).size(), 4u);
    EXPECT_NE(labelShowing(legend, "0"), nullptr);
    // A damaged record with more wins than matches fills the circle, no more.
    EXPECT_FLOAT_EQ(StatBox::create(9, 3)->getWinAngle(), 360);
}

TEST_F(StatisticsTest, TheInfoButtonSwitchesToTheTableAndBack) {
    StatisticsScreen* screen = show(record(21, 7));
    const int clicksBefore = audio.clicks;
    stage.tap("stats/bg/bgx/" + std::string(StatisticsScreen::INFO_NAME));
    EXPECT_TRUE(screen->isDetailShown());
    engine::Node* detail = stage.node("stats/bg/bgx/" + std::string(StatisticsScreen::DETAIL_NAME));
    EXPECT_TRUE(detail->isVisible());
    EXPECT_FALSE(box().isVisible());
    const struct {
        const char* key;
        const char* value;
    } rows[] = {{"NO_OF_GAMES", "21"}, {"NO_OF_WINS", "7"},      {"STANDARD_WINS", "1"},
                {"GAMMON_WINS", "2"},  {"BACKGAMMON_WINS", "3"}, {"STANDARD_LOSE", "4"},
                {"GAMMON_LOSE", "5"},  {"BACKGAMMON_LOSE", "6"}};
    for (const auto& row : rows) {
        const engine::Label* label = labelShowing(detail, Localization::localize(row.key));
        const engine::Label* value = labelShowing(detail, row.value);
        ASSERT_NE(label, nullptr) << row.key;
        ASSERT_NE(value, nullptr) << row.key;
        EXPECT_FLOAT_EQ(label->getPositionY(), value->getPositionY()) << row.key;
        // Large enough to read on a phone: about 12-pixel letters at 720
        // pixels high, a line of at least 0.04 of the screen's height.
        const float screenHeight = engine::Director::getInstance().getVisibleSize().height;
        EXPECT_GE(screen_frame::box_on_screen(label).size.height, 0.04f * screenHeight) << row.key;
        EXPECT_GE(screen_frame::box_on_screen(value).size.height, 0.04f * screenHeight) << row.key;
    }

    stage.tap("stats/bg/bgx/" + std::string(StatisticsScreen::INFO_NAME));
    EXPECT_FALSE(screen->isDetailShown());
    EXPECT_FALSE(detail->isVisible());
    EXPECT_TRUE(box().isVisible());
    stage.tap("stats/bg/bgx/" + std::string(StatisticsScreen::INFO_NAME));
    EXPECT_EQ(stage.node("stats/bg/bgx/" + std::string(StatisticsScreen::DETAIL_NAME)), detail);
    EXPECT_EQ(audio.clicks - clicksBefore, 3);

    stage.tap("stats/#15");
    EXPECT_EQ(closedWith, (std::vector<int>{StatisticsScreen::BACK_TAG}));
}

TEST_F(StatisticsTest, TheFiguresButtonShowsEachLevelAndTheDiceVerdict) {
    model::stat_data stats = record(21, 7);
    stats.level_matches = {4, 0, 0};
    stats.level_match_wins = {3, 0, 0};
    stats.level_games = {20, 0, 0};
    stats.level_game_wins = {10, 0, 0};
    stats.die_faces = {200, 200, 200, 200, 200, 200};
    stats.rolls = 600;
    stats.doubles = 100;
    StatisticsScreen* screen = show(stats);
    stage.tap("stats/bg/bgx/" + std::string(StatisticsScreen::FIGURES_BUTTON_NAME));
    EXPECT_TRUE(screen->isFiguresShown());
    engine::Node* figures =
        stage.node("stats/bg/bgx/" + std::string(StatisticsScreen::FIGURES_NAME));
    ASSERT_NE(figures, nullptr);
    EXPECT_TRUE(figures->isVisible());
    EXPECT_FALSE(box().isVisible());
    EXPECT_NE(labelShowing(figures, Localization::localize("FIGURES_LEVEL", "1")), nullptr);
    EXPECT_NE(labelShowing(figures, "3/4 · 10/20 · 50 % (30-70 %)"), nullptr);
    EXPECT_NE(labelShowing(figures, "0/0 · 0/0 · -"), nullptr);
    EXPECT_NE(labelShowing(figures, "16.7 16.7 16.7 16.7 16.7 16.7"), nullptr);
    EXPECT_NE(labelShowing(figures, Localization::localize("DICE_FAIR")), nullptr);

    // The table of counters takes its place, and the circle comes back.
    stage.tap("stats/bg/bgx/" + std::string(StatisticsScreen::INFO_NAME));
    EXPECT_TRUE(screen->isDetailShown());
    EXPECT_FALSE(screen->isFiguresShown());
    EXPECT_FALSE(figures->isVisible());
    stage.tap("stats/bg/bgx/" + std::string(StatisticsScreen::INFO_NAME));
    EXPECT_TRUE(box().isVisible());
}

// Over the real menu, as the app links it: the statistics button opens the
// layer with the saved counters, the back key and the back button close it.
TEST_F(StatisticsTest, TheMenuOpensTheLayerAndTheBackKeyOrButtonClosesIt) {
    model::stat_data saved = record(5, 2);
    saved.save();
    navigation::SceneFactory::getInstance().clear();
    shell::register_shell_scenes(navigation::SceneFactory::getInstance());
    ShellLinks::installed().statisticsScreen.set(&economy_scenes::make_statistics_screen);
    preload::preload();
    stage.run(MenuScene::createScene());

    stage.tap("menuScene/#" + std::to_string(MenuScene::STATS_TAG));
    stage.advance(1);
    ASSERT_NE(stage.find("menuScene/statScreen"), nullptr);
    const StatBox& circle = the<StatBox>("menuScene/statScreen/bg/statBox");
    EXPECT_EQ(circle.getGames(), 5);
    EXPECT_EQ(circle.getWins(), 2);
    stage.pressBack();
    stage.frame();
    EXPECT_EQ(stage.find("menuScene/statScreen"), nullptr);

    stage.tap("menuScene/#" + std::to_string(MenuScene::STATS_TAG));
    stage.frame();
    const int clicksBefore = audio.clicks;
    stage.tap("menuScene/statScreen/#15");
    stage.frame();
    EXPECT_EQ(stage.find("menuScene/statScreen"), nullptr);
    EXPECT_EQ(audio.clicks - clicksBefore, 1);
    EXPECT_NE(stage.find("menuScene"), nullptr);
}

}  // namespace
