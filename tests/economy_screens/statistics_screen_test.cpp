// The statistics layer: the win circle growing to the share won, its legend,
// the pages of counters and figures the arrows step through, and the layer
// opened and closed over the menu.

#include "economy/statistics/statistics_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/scenes/economy_scenes.h"
#include "economy/screen_parts/screen_frame.h"
#include "economy/statistics/figure_texts.h"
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

// Tests the statistics layer through its node tree, its label texts and the triangles it draws.
// Most cases build a record of counters, put the layer alone on a scene under the name "stats",
// move the stage's clock or tap the arrows, and look nodes up by paths that start with that name.
// Running another scene replaces the layer, so nodes have to be looked up again after a second
// show. One case checks the number formatting without a stage, and the last opens the layer from
// the real menu through the shell's link, which the fixture clears after each test.
class StatisticsTest : public ScreensTest {
  protected:
    // The link lives outside the fixture, so a function set by one test would still be there for
    // the next. It is cleared before the base class takes its part down.
    void TearDown() override {
        ShellLinks::installed().statisticsScreen.set(nullptr);
        ScreensTest::TearDown();
    }
    // The layer alone on a scene, with its back button counted.
    StatisticsScreen* show(const model::stat_data& stats) {
        StatisticsScreen* screen = StatisticsScreen::create(stats);
        EXPECT_NE(screen, nullptr);
        screen->setName("stats");
        // Only notes the tag, so the layer stays open after its back button is pressed and a test
        // can go on looking at it.
        screen->onClick = [this](engine::Button* pressed) {
            closedWith.push_back(pressed->getTag());
        };
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screen);
        stage.run(scene);
        return screen;
    }
    // The six kinds of result get different values so that a counter shown in the wrong row is
    // noticed. They are not made to add up to the totals: the wins by kind sum to 6 whatever is
    // passed as wins.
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
    // Looks the chart up afresh on each call, so it follows the layer now running, and throws when
    // there is none.
    StatBox& box() const { return the<StatBox>("stats/bg/statBox"); }

    // Tags of the buttons reported through onClick, in the order pressed.
    std::vector<int> closedWith;
};

TEST_F(StatisticsTest, TheWinCircleGrowsToTheShareWonAndShowsItsLegend) {
    show(record(8, 6));
    // 6 wins of 8 matches are 0.75 of the circle, 270 degrees. The angle is the final one from the
    // start, while the drawn sector still has to grow to it.
    EXPECT_FLOAT_EQ(box().getWinAngle(), 270);
    EXPECT_EQ(box().getChildByName("legend"), nullptr);
    stage.advance(0.1f);
    EXPECT_NE(box().getChildByName(StatBox::kPercentName), nullptr);
    // The legend waits for the circle: after a tenth of a second there is a sector but no legend
    // yet.
    EXPECT_EQ(box().getChildByName("legend"), nullptr);
    stage.advance(1);
    // One sector at the end, however many steps drew one.
    int sectors = 0;
    // Growing draws the sector again and again under the same name. A step that failed to remove
    // the one before it would leave several here.
    for (const engine::Node* child : box().getChildren()) {
        sectors += child->getName() == StatBox::kPercentName ? 1 : 0;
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
    // A negative wait means that no further frame is due; an animation still running would keep
    // the stage drawing.
    EXPECT_LT(engine::Director::getInstance().secondsUntilNextFrame(), 0);
}

// Triangles drawn in the last frame in the colour of the matches played.
int totalColourTriangles(const testing_support::RecordingBackend& drawn) {
    const engine::Color4B total = color::stat_total_color();
    int count = 0;
    for (const testing_support::DrawCall& call : drawn.calls) {
        for (const engine::Vertex2D& vertex : call.vertices) {
            const engine::Color4B c = vertex.color;
            // Counts single vertices and compares alpha too, so a faded or blended shade of the
            // colour does not count.
            count += c.r == total.r && c.g == total.g && c.b == total.b && c.a == total.a ? 1 : 0;
        }
    }
    // Three vertices make one triangle, which takes the drawing to be plain triangle lists without
    // shared vertices.
    return count / 3;
}

// Before the first match the chart is empty: no disc in the colour of the
// matches played (only the legend's dot), no win sector.
TEST_F(StatisticsTest, NoMatchesShowAnEmptyChart) {
    show(record(8, 6));
    stage.advance(1);
    // The cast holds because the fixture's stage is built on the recording renderer. The reference
    // serves both halves of the test, since the second show runs on the same stage.
    auto& drawn = static_cast<testing_support::RecordingBackend&>(stage.renderer().backend());
    const int withMatches = totalColourTriangles(drawn);
    // Shows first that the count does find the disc when there are matches; without this, a low
    // count below could just as well mean a wrong colour.
    EXPECT_GE(withMatches, StatBox::SEGMENTS);

    show(model::stat_data());
    // No matches must give an angle of zero, not the result of dividing zero by zero.
    EXPECT_FLOAT_EQ(box().getWinAngle(), 0);
    stage.advance(1);
    EXPECT_LT(totalColourTriangles(drawn), StatBox::SEGMENTS / 2) << "the legend's dot alone";
    const engine::Node* legend = box().getChildByName("legend");
    ASSERT_NE(legend, nullptr);
    // Two names and two numbers. Both numbers are "0" here, and the next check finds just the
    // first of them, so the count is what shows that neither is left out.
    EXPECT_EQ(all<engine::Label>(legend).size(), 4u);
    EXPECT_NE(labelShowing(legend, "0"), nullptr);
    // A damaged record with more wins than matches fills the circle, no more.
    EXPECT_FLOAT_EQ(StatBox::create(9, 3)->getWinAngle(), 360);
}

TEST_F(StatisticsTest, TheArrowsStepThroughEveryPageAndStopAtTheEnds) {
    model::stat_data stats = record(21, 7);
    // 9 is used by no other counter here. The rows below are found by their text, and the search
    // returns the first match, so two equal values would lead to the wrong row.
    stats.hints_used = 9;
    StatisticsScreen* screen = show(stats);
    const std::string next = "stats/" + std::string(StatisticsScreen::kNextName);
    const std::string previous = "stats/" + std::string(StatisticsScreen::kPreviousName);
    const int clicksBefore = audio.clicks;
    EXPECT_EQ(screen->currentPage(), StatisticsScreen::Page::circle);
    stage.tap(previous);
    EXPECT_EQ(screen->currentPage(), StatisticsScreen::Page::circle) << "nothing before the first";

    stage.tap(next);
    EXPECT_EQ(screen->currentPage(), StatisticsScreen::Page::counters);
    engine::Node* detail = stage.node("stats/bg/bgx/" + std::string(StatisticsScreen::kDetailName));
    EXPECT_TRUE(detail->isVisible());
    EXPECT_FALSE(box().isVisible());
    const struct {
        const char* key;
        const char* value;
    } rows[] = {{"NO_OF_GAMES", "21"}, {"NO_OF_WINS", "7"},      {"STANDARD_WINS", "1"},
                {"GAMMON_WINS", "2"},  {"BACKGAMMON_WINS", "3"}, {"STANDARD_LOSE", "4"},
                {"GAMMON_LOSE", "5"},  {"BACKGAMMON_LOSE", "6"}, {"HINTS_USED", "9"}};
    for (const auto& row : rows) {
        const engine::Label* label = labelShowing(detail, Localization::localize(row.key));
        const engine::Label* value = labelShowing(detail, row.value);
        ASSERT_NE(label, nullptr) << row.key;
        ASSERT_NE(value, nullptr) << row.key;
        // Equal heights tie the number to its name; finding both texts somewhere in the table
        // would not show that they share a row.
        EXPECT_FLOAT_EQ(label->getPositionY(), value->getPositionY()) << row.key;
        // Large enough to read on a phone: about 12-pixel letters at 720
        // pixels high, a line of at least 0.04 of the screen's height.
        const float screenHeight = engine::Director::getInstance().getVisibleSize().height;
        EXPECT_GE(screen_frame::box_on_screen(label).size.height, 0.04f * screenHeight) << row.key;
        EXPECT_GE(screen_frame::box_on_screen(value).size.height, 0.04f * screenHeight) << row.key;
    }

    stage.tap(next);
    EXPECT_EQ(screen->currentPage(), StatisticsScreen::Page::figures);
    EXPECT_TRUE(
        stage.node("stats/bg/bgx/" + std::string(StatisticsScreen::kFiguresName))->isVisible());
    EXPECT_FALSE(detail->isVisible());
    stage.tap(next);
    EXPECT_EQ(screen->currentPage(), StatisticsScreen::Page::figures) << "nothing after the last";

    stage.tap(previous);
    EXPECT_EQ(screen->currentPage(), StatisticsScreen::Page::counters);
    // Compares node addresses: coming back from the figures has to show the same table again, not
    // a second one.
    EXPECT_EQ(stage.node("stats/bg/bgx/" + std::string(StatisticsScreen::kDetailName)), detail)
        << "the table is built once";
    stage.tap(previous);
    EXPECT_EQ(screen->currentPage(), StatisticsScreen::Page::circle);
    EXPECT_TRUE(box().isVisible());
    // The six arrow taps so far are previous, next, next, next, previous, previous; the first and
    // the fourth are at an end, which leaves four clicks.
    EXPECT_FALSE(detail->isVisible());
    // A click for each step taken, none for the two that led nowhere.
    EXPECT_EQ(audio.clicks - clicksBefore, 4);

    stage.tap("stats/#15");
    // A single entry also shows that the arrow taps were not reported through onClick, which would
    // make the owner close the layer.
    EXPECT_EQ(closedWith, (std::vector<int>{StatisticsScreen::kBackTag}));
}

// Forward is the way the player reads; both arrows stand on the panel, one
// on each side of the frame that holds the pages.
TEST_F(StatisticsTest, TheArrowsPointTheWayThePlayerReads) {
    for (const int language : {Localization::LANGUAGE_ENGLISH, Localization::LANGUAGE_ARABIC}) {
        SCOPED_TRACE(language);
        // The language has to be set before the layer is created, as the layer lays out its arrows
        // for the language it finds.
        Localization::getInstance().fillValuesForLanguage(language);
        show(record(3, 1));
        const engine::Rect panel = screen_frame::box_on_screen(stage.node("stats/bg"));
        const engine::Rect pages = screen_frame::box_on_screen(stage.node("stats/bg/bgx"));
        const engine::Rect next = screen_frame::box_on_screen(
            stage.node("stats/" + std::string(StatisticsScreen::kNextName)));
        const engine::Rect previous = screen_frame::box_on_screen(
            stage.node("stats/" + std::string(StatisticsScreen::kPreviousName)));
        const bool rightToLeft = language == Localization::LANGUAGE_ARABIC;
        // Names the arrows by the side they should stand on, so the same four checks serve both
        // directions: next is on the right in English and on the left in Arabic.
        const engine::Rect& right = rightToLeft ? previous : next;
        const engine::Rect& left = rightToLeft ? next : previous;
        EXPECT_GE(right.getMinX(), pages.getMaxX());
        EXPECT_LE(right.getMaxX(), panel.getMaxX());
        EXPECT_LE(left.getMaxX(), pages.getMinX());
        EXPECT_GE(left.getMinX(), panel.getMinX());
    }
}

TEST_F(StatisticsTest, TheFiguresShowEachLevelTheDiceAndThePlayersLuck) {
    model::stat_data stats = record(21, 7);
    // Only the first level has been played, so the same page shows a filled line and the lines of
    // levels without a match.
    stats.level_matches = {4, 0, 0};
    stats.level_match_wins = {3, 0, 0};
    stats.level_games = {20, 0, 0};
    stats.level_game_wins = {10, 0, 0};
    // 600 rolls of two dice give 1200 faces. 200 of each is 16.7 percent, and 100 doubles are
    // exactly the sixth expected of fair dice.
    stats.die_faces = {200, 200, 200, 200, 200, 200};
    stats.rolls = 600;
    stats.doubles = 100;
    // A total over the reviewed games, not an average: 0.41 over 12 games is 0.0342 a game, shown
    // as "+0.034".
    stats.reviewed_luck = 0.41f;
    stats.reviewed_games = 12;
    StatisticsScreen* screen = show(stats);
    stage.tap("stats/" + std::string(StatisticsScreen::kNextName));
    stage.tap("stats/" + std::string(StatisticsScreen::kNextName));
    EXPECT_EQ(screen->currentPage(), StatisticsScreen::Page::figures);
    engine::Node* figures =
        stage.node("stats/bg/bgx/" + std::string(StatisticsScreen::kFiguresName));
    EXPECT_TRUE(figures->isVisible());
    EXPECT_FALSE(box().isVisible());
    EXPECT_NE(labelShowing(figures, Localization::localize("FIGURES_LEVEL", "1")), nullptr);
    // Matches won of those played, then games, then the share of games won with its uncertainty.
    // The range agrees with the 95 percent Wilson interval for 10 of 20, about 29.9 to 70.1.
    EXPECT_NE(labelShowing(figures, "3/4 · 10/20 · 50 % (30-70 %)"), nullptr);
    // A level without games shows a dash where the share would need a division by zero.
    EXPECT_NE(labelShowing(figures, "0/0 · 0/0 · -"), nullptr);
    EXPECT_NE(labelShowing(figures, "16.7 16.7 16.7 16.7 16.7 16.7"), nullptr);
    EXPECT_NE(labelShowing(figures, Localization::localize("DICE_FAIR")), nullptr);
    const engine::Label* luck =
        labelShowing(figures, Localization::localize("FIGURES_LUCK_REVIEWED", "12"));
    const engine::Label* perGame =
        labelShowing(figures, Localization::localize("FIGURES_LUCK_PER_GAME", "+0.034"));
    ASSERT_NE(luck, nullptr);
    ASSERT_NE(perGame, nullptr);
    EXPECT_FLOAT_EQ(luck->getPositionY(), perGame->getPositionY());

    // Before the first reviewed match the line says so.
    screen = show(record(21, 7));
    screen->showPage(StatisticsScreen::Page::figures);
    figures = stage.node("stats/bg/bgx/" + std::string(StatisticsScreen::kFiguresName));
    EXPECT_NE(labelShowing(figures, Localization::localize("FIGURES_LUCK")), nullptr);
    EXPECT_NE(labelShowing(figures, Localization::localize("FIGURES_LUCK_NONE")), nullptr);
}

// The sign follows the rounded value, not the raw one: -0.0004 rounds to zero and shows no minus,
// while 0.0006 rounds up to 0.001 and gets its plus.
TEST(FigureTexts, AnEquityShowsItsSignInThreeDecimals) {
    const struct {
        double equity;
        const char* shown;
    } cases[] = {{0.0344, "+0.034"}, {-0.12, "-0.120"}, {0, "0.000"},          {-0.0004, "0.000"},
                 {0.0004, "0.000"},  {1.5, "+1.500"},   {-12.3456, "-12.346"}, {0.0006, "+0.001"}};
    for (const auto& c : cases) {
        EXPECT_EQ(figure_texts::signed_equity(c.equity), c.shown) << c.equity;
    }
}

// Over the real menu, as the app links it: the statistics button opens the
// layer with the saved counters, the back key and the back button close it.
TEST_F(StatisticsTest, TheMenuOpensTheLayerAndTheBackKeyOrButtonClosesIt) {
    model::stat_data saved = record(5, 2);
    // Saved before the menu opens the layer, which takes its counters from the stored record and
    // not from this test.
    saved.save();
    navigation::SceneFactory::getInstance().clear();
    shell::register_shell_scenes(navigation::SceneFactory::getInstance());
    ShellLinks::installed().statisticsScreen.set(&economy_scenes::make_statistics_screen);
    preload::preload();
    stage.run(MenuScene::createScene());

    stage.tap("menuScene/#" + std::to_string(MenuScene::STATS_TAG));
    stage.advance(1);
    ASSERT_NE(stage.find("menuScene/statScreen"), nullptr);
    // Valid only while the layer is open; the back key below removes the node it refers to.
    const StatBox& circle = the<StatBox>("menuScene/statScreen/bg/statBox");
    EXPECT_EQ(circle.getGames(), 5);
    EXPECT_EQ(circle.getWins(), 2);
    stage.pressBack();
    stage.frame();
    EXPECT_EQ(stage.find("menuScene/statScreen"), nullptr);

    // Opening it a second time shows that the back key closed just the layer and left the menu
    // working.
    stage.tap("menuScene/#" + std::to_string(MenuScene::STATS_TAG));
    stage.frame();
    // Taken after the opening tap, so only the back button's own click is counted.
    const int clicksBefore = audio.clicks;
    stage.tap("menuScene/statScreen/#15");
    stage.frame();
    EXPECT_EQ(stage.find("menuScene/statScreen"), nullptr);
    EXPECT_EQ(audio.clicks - clicksBefore, 1);
    EXPECT_NE(stage.find("menuScene"), nullptr);
}

}  // namespace
