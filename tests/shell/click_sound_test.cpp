#include <gtest/gtest.h>

#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "shell/help_scene.h"
#include "shell/menu_scene.h"
#include "shell/settings_scene.h"
#include "shell/shell_fixture.h"
#include "widgets/selection/radio_button.h"
#include "widgets/selection/selection_bar.h"
#include "widgets/selection/switch_button.h"

namespace {

// Every button press on the menus plays the click, once.
class ClickSoundTest : public shell_test::ShellTest {
  protected:
    // Runs the press and checks that it clicked exactly once.
    template <class Press>
    void expectOneClick(const char* what, Press press) {
        // Only the difference matters, so earlier clicks do no harm. A silent press and one that
        // clicks twice both fail.
        const int before = sound.clicks;
        press();
        EXPECT_EQ(sound.clicks, before + 1) << what;
    }
};

TEST_F(ClickSoundTest, MenuBetSelectionSettingsAndHelp) {
    show(MenuScene::createScene());
    // Each arrow rebuilds the carousel: there and back to the first room.
    for (const char* arrow : {MenuScene::kNextArrowName, MenuScene::kPreviousArrowName}) {
        const engine::Node* shown = find(find("menuButtons"), arrow);
        ASSERT_NE(shown, nullptr);
        expectOneClick(arrow, [&] { tap(shown); });
    }
    expectOneClick("title", [&] { tap(findButton(MenuScene::TITLE_TAG)); });
    // The tap that closes the credits lands on no button: no click.
    const int beforeClosing = sound.clicks;
    tap(findButton(MenuScene::TITLE_TAG));
    EXPECT_EQ(sound.clicks, beforeClosing);
    EXPECT_EQ(find("creditScreen"), nullptr);
    expectOneClick("room card", [&] { tap(findButton(MenuScene::ROOM_TAG)); });
    engine::Node* bet = find("betScreen");
    ASSERT_NE(bet, nullptr);
    auto radios = all<info_bar::RadioButton>(bet);
    auto switches = all<info_bar::SwitchButton>(bet);
    ASSERT_EQ(radios.size(), 2u);
    ASSERT_EQ(switches.size(), 2u);
    expectOneClick("finish point", [&] { tap(radios[0]->getItems()[2]); });
    expectOneClick("colour", [&] { tap(radios[1]->getItems()[1]); });
    expectOneClick("cube switch", [&] { flip(switches[0]); });
    expectOneClick("bet close", [&] { tap(findButton(bet, 13)); });

    expectOneClick("settings", [&] { tap(findButton(MenuScene::SETTINGS_TAG)); });
    engine::Node* settings = find("settingsScene");
    ASSERT_NE(settings, nullptr);
    // A fresh player owns one die, one checker set and one board, and many
    // avatars: only the avatars' arrows step, and click.
    for (auto* bar : all<info_bar::SelectionBarBase>(settings)) {
        if (bar->getRightArrow()->isEnabled()) {
            expectOneClick("selection arrow", [&] { tap(bar->getRightArrow()); });
            continue;
        }
        const int before = sound.clicks;
        tap(bar->getRightArrow());
        EXPECT_EQ(sound.clicks, before) << "the idle arrow of a single item";
    }
    for (auto* radio : all<info_bar::RadioButton>(settings)) {
        expectOneClick("radio", [&] { tap(radio->getItems()[0]); });
    }
    for (auto* control : all<info_bar::SwitchButton>(settings)) {
        expectOneClick("switch", [&] { flip(control); });
    }
    expectOneClick("settings back", [&] { tap(findButton(SettingsScene::kBackTag)); });

    expectOneClick("help", [&] { tap(findButton(MenuScene::HELP_TAG)); });
    HelpScene* help = all<HelpScene>(running()).at(0);
    expectOneClick("help tab", [&] { tap(help->getTabButtons()[4]); });
}

}  // namespace
