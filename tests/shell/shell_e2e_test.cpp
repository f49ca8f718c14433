// The shell's screens played through the platform's touch and key entry
// points on a stage set up as the desktop program is: the built assets, the
// desktop companion with its simulated rewarded videos, a fresh data folder.

#include <gtest/gtest.h>

#include "model/game_data.h"
#include "model/pref_data.h"
#include "model/saved_game_data.h"
#include "model/user_info.h"
#include "navigation/scene_factory.h"
#include "platform/engine/director.h"
#include "platform/engine/platform_input.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text_field.h"
#include "platform/services/file_utils.h"
#include "services/localization.h"
#include "shell/bet_selection_screen.h"
#include "shell/help_scene.h"
#include "shell/help_tabs.h"
#include "shell/menu_scene.h"
#include "shell/preload.h"
#include "shell/settings_scene.h"
#include "shell/shell_links.h"
#include "shell/shell_scenes.h"
#include "shell/splash_scene.h"
#include "shell/stand_ins.h"
#include "shell/startup_layout.h"
#include "support/game_stage.h"
#include "widgets/info_bar/player_bar.h"
#include "widgets/selection/radio_button.h"
#include "widgets/selection/selection_bar.h"
#include "widgets/selection/switch_button.h"

namespace {

using testing_support::GameStage;

using shell_test::all;

class ShellE2eTest : public ::testing::Test {
  protected:
    // The start-up fits the stage's frame as it fits the program's window:
    // the art bucket on the search paths, the content scale.
    void SetUp() override {
        shell::apply_startup_layout();
        Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
        standIns.install();
    }
    // The stage ends while the makers and links are still in place. They capture standIns, so they
    // must be cleared before that member is destroyed.
    void TearDown() override {
        stage.finish();
        shell_test::StandIns::uninstall();
    }
    // Saves the account to the data folder. The tests call it before creating the menu that is to
    // work with these values.
    void player(int level, std::uint32_t credits) {
        model::user_info account;
        account.level = level;
        account.credits = credits;
        account.save();
    }
    void openMenu() {
        preload::preload();
        stage.run(MenuScene::createScene());
    }
    engine::Node* menu() const { return stage.find("menuScene"); }
    // The stage looks nodes up by tag when the name has the form "#7". The result is a plain Node,
    // so a caller that needs Button members has to cast it.
    engine::Node* button(int tag) const { return stage.find("#" + std::to_string(tag)); }
    // The middle of the track is in the switch's own coordinates, so it goes through world space
    // to window pixels, the unit tapAt() takes.
    void flip(const info_bar::SwitchButton* control) {
        const engine::Size track = control->getTrackArea();
        stage.tapAt(stage.pixelOf(
            control->convertToWorldSpace(engine::Vec2(track.width / 2, track.height / 2))));
    }

    GameStage stage{testing_support::recordingRenderer()};
    shell_test::StandIns standIns;
};

// Nothing is saved beforehand, so the account read at the end shows the defaults of a new player:
// 1000 credits at level 1.
TEST_F(ShellE2eTest, FirstStartOnAnEmptyDataFolderReachesTheMenu) {
    preload::preload();
    stage.run(SplashScene::createScene());
    stage.advance(2.6f);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(standIns.savedMatchResets, 1);
    EXPECT_EQ(standIns.matchesOpened, 0);
    const model::user_info account;
    EXPECT_EQ(account.credits, 1000u);
    EXPECT_EQ(account.level, 1);
    EXPECT_EQ(static_cast<MenuScene*>(menu())->getSelectedIndex(), 0);
}

TEST_F(ShellE2eTest, WatchAndEarnPaysOnceWhenTheVideoEnds) {
    openMenu();
    auto* watch = static_cast<engine::Button*>(button(MenuScene::WATCH_TAG));
    ASSERT_NE(watch, nullptr);
    EXPECT_FALSE(watch->isEnabled());
    // The button starts disabled and has to become available as time passes; a tap before that
    // would not start a video.
    ASSERT_TRUE(stage.advanceUntil([watch] { return watch->isEnabled(); }, 10));
    EXPECT_EQ(watch->getOpacity(), 255);
    stage.tap(watch);
    // The second tap comes straight after the first and must not earn a second reward.
    stage.tap(watch);
    ASSERT_TRUE(stage.advanceUntil([] { return model::user_info().credits > 1000; }, 30));
    // A second payment would have time to arrive here. The exact 2000 afterwards, 1000 plus one
    // reward of 1000, rules it out.
    stage.advance(5);
    EXPECT_EQ(model::user_info().credits, 2000u);
}

TEST_F(ShellE2eTest, PlayNowWith500And25000Credits) {
    player(1, 500);
    openMenu();
    stage.tap(button(MenuScene::PLAY_NOW_TAG));
    stage.frame();
    EXPECT_EQ(standIns.matchesOpened, 1);
    EXPECT_EQ(model::game_data().bet, 100u);

    player(5, 25000);
    stage.run(MenuScene::createScene());
    stage.tap(button(MenuScene::PLAY_NOW_TAG));
    stage.frame();
    EXPECT_EQ(standIns.matchesOpened, 2);
    EXPECT_EQ(model::game_data().bet, 2500u);
    EXPECT_EQ(model::game_data().room_id, 1);
}

TEST_F(ShellE2eTest, RoomCardsAndTheBetSelectionByTouch) {
    player(5, 3000);
    openMenu();
    // Silver is the card in the middle; the bet layer opens over the menu.
    stage.tap(button(MenuScene::ROOM_TAG + 1));
    engine::Node* bet = stage.node("menuScene/betScreen");
    ASSERT_NE(bet, nullptr);
    auto radios = all<info_bar::RadioButton>(bet);
    auto switches = all<info_bar::SwitchButton>(bet);
    ASSERT_EQ(radios.size(), 2u);
    ASSERT_EQ(switches.size(), 2u);
    // Each choice differs from the one already set, so the settings read at the end prove the
    // touch arrived: item 3 gives a finish point of 7 and item 1 makes the user not white. The two
    // flips leave doubling off and Crawford on.
    stage.tap(radios[0]->getItems()[3]);
    stage.tap(radios[1]->getItems()[1]);
    flip(switches[0]);
    flip(switches[1]);
    // The slider touched at its right end: the credits cap the bet.
    const engine::Node* slider = static_cast<BetSelectionScreen*>(bet)->getSlider();
    // A factor of 0.999 keeps the touch just inside the slider's right edge, at half its height.
    const engine::Vec2 right = slider->convertToWorldSpace(
        engine::Vec2(slider->getContentSize().width * 0.999f, slider->getContentSize().height / 2));
    stage.tapAt(stage.pixelOf(right));
    // The path goes through the bet layer, so the tag is looked up there and not among the menu's
    // own buttons.
    stage.tap(stage.node("menuScene/betScreen/#" + std::to_string(BetSelectionScreen::kOkTag)));
    stage.frame();
    EXPECT_EQ(standIns.matchesOpened, 1);
    const model::game_data settings;
    EXPECT_EQ(settings.room_id, 1);
    // The touch is slightly short of the end, so a band of 50 below the 3000 credits is accepted,
    // but never a bet above what the player owns.
    EXPECT_GE(settings.bet, 2950u);
    EXPECT_LE(settings.bet, 3000u);
    EXPECT_EQ(settings.finish_point, 7);
    EXPECT_FALSE(settings.user_white);
    EXPECT_FALSE(settings.doubling_active);
    EXPECT_TRUE(settings.crawford_active);
}

TEST_F(ShellE2eTest, TheCarouselDraggedToALockedRoom) {
    player(1, 1000);
    openMenu();
    auto* first = button(MenuScene::ROOM_TAG);
    // Two cards to the left: gold, locked until level 15.
    const auto from = stage.screenPointOf(first);
    // Distances scale with the card's own position. For a card at x = 480 the spacing is 288, and
    // the drag runs 432 pixels left, to x = 48.
    const float spacing = 0.6f * static_cast<float>(from.x);
    stage.drag(from, testing_support::Pixel{from.x - 1.5f * spacing, from.y}, 10);
    stage.advance(0.3f);
    const int selected = static_cast<MenuScene*>(menu())->getSelectedIndex();
    // Any card beyond the first will do for the rest of the test, which reuses the index actually
    // reached.
    ASSERT_GT(selected, 0);
    stage.tap(button(MenuScene::ROOM_TAG + selected));
    EXPECT_EQ(stage.find("menuScene/betScreen"), nullptr);
    // Back on bronze: the back key closes the bet layer, then does nothing.
    stage.drag(stage.screenPointOf(button(MenuScene::ROOM_TAG + selected)),
               testing_support::Pixel{from.x + 4 * spacing, from.y}, 10);
    // The drag back aims four spacings right of the first card's starting point, further than the
    // way out, so the carousel ends at its first card. The pause lets it settle before the tap.
    stage.advance(0.3f);
    stage.tap(button(MenuScene::ROOM_TAG));
    ASSERT_NE(stage.find("menuScene/betScreen"), nullptr);
    stage.pressBack();
    EXPECT_EQ(stage.find("menuScene/betScreen"), nullptr);
    stage.pressBack();
    EXPECT_NE(menu(), nullptr);
}

TEST_F(ShellE2eTest, SettingsAreSavedOnLeavingByTheBackKey) {
    openMenu();
    stage.tap(button(MenuScene::SETTINGS_TAG));
    stage.frame();
    ASSERT_NE(stage.find("settingsScene"), nullptr);
    engine::Node* screen = stage.find("settingsScene");
    auto radios = all<info_bar::RadioButton>(screen);
    auto switches = all<info_bar::SwitchButton>(screen);
    auto fields = all<engine::TextField>(screen);
    ASSERT_EQ(radios.size(), 2u);
    ASSERT_EQ(fields.size(), 1u);
    stage.tap(radios[0]->getItems()[0]);
    stage.tap(radios[1]->getItems()[0]);
    flip(switches[0]);
    stage.tap(fields[0]);
    // Six backspaces remove the default "Player". Each is a press followed by a release, as a real
    // keyboard sends them.
    for (int i = 0; i < 6; ++i) {
        engine::PlatformInput::key(engine::KeyCode::Backspace, true);
        engine::PlatformInput::key(engine::KeyCode::Backspace, false);
    }
    // Of these 16 characters the field keeps the first ten, which gives the stored "Zeynep Kay".
    stage.typeText("Zeynep Kaya Uzun");
    stage.tapAt(stage.pixelOf(engine::Vec2(480, 300)));
    stage.pressBack();
    stage.frame();
    ASSERT_NE(menu(), nullptr);
    const model::pref_data preferences;
    EXPECT_EQ(preferences.speed, 0);
    EXPECT_FALSE(preferences.direction_lr);
    EXPECT_FALSE(preferences.sound_on);
    EXPECT_EQ(model::user_info().name, "Zeynep Kay");
}

TEST_F(ShellE2eTest, EveryHelpTabAndTheBackKey) {
    openMenu();
    stage.tap(button(MenuScene::HELP_TAG));
    stage.frame();
    HelpScene* help = nullptr;
    // The help scene is found by its type among the direct children of the running scene, so no
    // node name is needed.
    for (engine::Node* child : stage.scene()->getChildren()) {
        if (auto* found = dynamic_cast<HelpScene*>(child)) help = found;
    }
    ASSERT_NE(help, nullptr);
    // The unsigned index is compared before it is decreased, so the last pass runs with tab 0 and
    // the loop ends without using a wrapped value. With three tabs it would visit 2, 1, 0.
    for (std::size_t tab = help_tabs::kTabCount; tab-- > 0;) {
        stage.tap(help->getTabButtons()[tab]);
        EXPECT_EQ(help->getCurrentTab(), tab);
        EXPECT_TRUE(help->getChildByName(HelpScene::pageName(tab))->isVisible());
    }
    stage.pressBack();
    stage.frame();
    EXPECT_NE(menu(), nullptr);
}

}  // namespace
