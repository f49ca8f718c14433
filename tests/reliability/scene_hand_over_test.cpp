// The rewarded-video service holds callbacks into the screen on show. When
// one screen replaces another, the outgoing one must take back only its own:
// the incoming screen's callbacks have to survive the hand-over, or a video
// finished on it pays nothing (and a stale one would reach a freed screen).

#include <gtest/gtest.h>

#include "app/demo_player.h"
#include "app/game_start.h"
#include "game_folder.h"
#include "match/game_scene.h"
#include "model/user_info.h"
#include "platform/engine/scene.h"
#include "services/ad_manager.h"
#include "support/game_stage.h"

namespace {

using reliability::runningMatch;
using testing_support::GameStage;

bool videoCallbacksInstalled() {
    const AdManager& ads = AdManager::getInstance();
    return static_cast<bool>(ads.onLoad) && static_cast<bool>(ads.onReward);
}

TEST(SceneHandOver, TheVideoCallbacksBelongToTheScreenOnShowFromMenuToMatchAndBack) {
    GameStage stage(testing_support::recordingRenderer());
    model::user_info player;
    player.credits = 25000;
    player.save();
    ASSERT_TRUE(app::startGame());
    const auto menuShown = [&] { return stage.find("menuScene") != nullptr; };
    ASSERT_TRUE(stage.advanceUntil(menuShown, 15.0f));
    EXPECT_TRUE(videoCallbacksInstalled()) << "on the menu";

    {
        app::DemoPlayer demo(0.5f, 0, nullptr);
        demo.start();
        ASSERT_TRUE(stage.advanceUntil([&] { return runningMatch(stage) != nullptr; }, 15.0f));
    }
    stage.advance(0.5f);
    EXPECT_TRUE(videoCallbacksInstalled()) << "in the match opened from the menu";

    stage.pressBack();
    stage.advance(0.2f);
    stage.tap("gameScene/exitPopup/#24");
    ASSERT_TRUE(stage.advanceUntil(menuShown, 15.0f));
    stage.advance(0.5f);
    EXPECT_TRUE(videoCallbacksInstalled()) << "on the menu after the match";
}

}  // namespace
