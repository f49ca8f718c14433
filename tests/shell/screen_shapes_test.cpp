/*
 * Runs the menu, the bet layer and the settings screen through several frame sizes and checks that
 * their visible parts lie on the screen. For each size the common set-up runs first, then the
 * frame size is replaced and the startup layout applied again, before a scene is made. The test
 * opens each screen and hands its layer to one helper, which looks at direct children only.
 */
#include <gtest/gtest.h>

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "shell/bet_selection_screen.h"
#include "shell/menu_scene.h"
#include "shell/settings_scene.h"
#include "shell/shell_fixture.h"
#include "shell/startup_layout.h"

namespace {

// Every screen keeps all its parts on screen, whatever the frame's shape:
// wide phones, 4:3 tablets, a small old phone.
class ScreenShapesTest : public shell_test::ShellTest,
                         public ::testing::WithParamInterface<engine::Size> {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Director::getInstance().setFrameSize(GetParam().width, GetParam().height);
        shell::apply_startup_layout();
    }
    // The layer's parts, leaving out the background that covers the screen
    // and may overflow it.
    void expectPartsOnScreen(const engine::Node* layer) {
        for (const engine::Node* part : layer->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(part);
            // Only a sprite that is also the first child counts as the background; a first child
            // of another kind is checked like the rest.
            if (sprite && part == layer->getChildren().front()) continue;
            if (!part->isVisible()) continue;
            EXPECT_TRUE(onScreen(part)) << part->getName() << " tag " << part->getTag();
        }
    }
};

TEST_P(ScreenShapesTest, MenuSettingsAndBetSelection) {
    show(MenuScene::createScene());
    auto* menu = static_cast<MenuScene*>(find("menuScene"));
    ASSERT_NE(menu, nullptr);
    expectPartsOnScreen(menu);
    // The room card is handed straight to buttonPressed, so opening the bet layer needs no
    // simulated touch.
    menu->buttonPressed(findButton(MenuScene::ROOM_TAG));
    advance(0.1f);
    engine::Node* bet = find("betScreen");
    ASSERT_NE(bet, nullptr);
    expectPartsOnScreen(bet);

    show(SettingsScene::createScene());
    ASSERT_NE(find("settingsScene"), nullptr);
    expectPartsOnScreen(find("settingsScene"));
}

INSTANTIATE_TEST_SUITE_P(Frames, ScreenShapesTest,
                         ::testing::Values(engine::Size(2340, 1080), engine::Size(1024, 768),
                                           engine::Size(800, 480), engine::Size(1920, 1080),
                                           engine::Size(720, 1280)));

}  // namespace
