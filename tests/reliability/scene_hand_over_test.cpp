// The rewarded-video service holds callbacks into the screen on show. When
// one screen replaces another, the outgoing one must take back only its own:
// the incoming screen's callbacks have to survive the hand-over, or a video
// finished on it pays nothing (and a stale one would reach a freed screen).

#include <gtest/gtest.h>

#include "game_folder.h"
#include "services/ad_manager.h"
#include "support/game_stage.h"

namespace {

using testing_support::GameStage;

bool videoCallbacksInstalled() {
    const AdManager& ads = AdManager::getInstance();
    return static_cast<bool>(ads.onLoad) && static_cast<bool>(ads.onReward);
}

TEST(SceneHandOver, TheVideoCallbacksBelongToTheScreenOnShowFromMenuToMatchAndBack) {
    GameStage stage(testing_support::recordingRenderer());
    ASSERT_TRUE(reliability::startOnTheMenu(stage));
    EXPECT_TRUE(videoCallbacksInstalled()) << "on the menu";

    ASSERT_TRUE(reliability::openMatchFromTheMenu(stage));
    stage.advance(0.5f);
    EXPECT_TRUE(videoCallbacksInstalled()) << "in the match opened from the menu";

    ASSERT_TRUE(reliability::leaveMatchForTheMenu(stage));
    stage.advance(0.5f);
    EXPECT_TRUE(videoCallbacksInstalled()) << "on the menu after the match";
}

}  // namespace
