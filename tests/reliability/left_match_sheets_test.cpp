// Leaving the table gives back the pictures of the match and of its end
// screen: a player who plays many matches keeps none of them while on the
// menu.

#include <gtest/gtest.h>

#include "game_folder.h"
#include "platform/engine/texture_cache.h"
#include "support/game_stage.h"

namespace {

using testing_support::GameStage;

bool pageLoaded(const char* page) {
    return engine::TextureCache::getInstance().getTextureForKey(page) != nullptr;
}

TEST(LeftMatchSheets, TheMatchSheetsGoWhenThePlayerLeavesForTheMenu) {
    GameStage stage(testing_support::recordingRenderer());
    ASSERT_TRUE(reliability::startOnTheMenu(stage));
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(reliability::openMatchFromTheMenu(stage));
        stage.advance(0.5f);
        EXPECT_TRUE(pageLoaded("in_game.png")) << visit;
        EXPECT_TRUE(pageLoaded("game_dialog_box.png")) << visit;

        ASSERT_TRUE(reliability::leaveMatchForTheMenu(stage));
        stage.advance(0.5f);
        // The second visit shows that the first gave back all it took.
        EXPECT_FALSE(pageLoaded("in_game.png")) << visit;
        EXPECT_FALSE(pageLoaded("game_dialog_box.png")) << visit;
    }
}

}  // namespace
