// Matches played back to back through the end screen's "PLAY", as a player
// who never stops would.

#include "app/demo_player.h"
#include "match_scene_fixture.h"
#include "model/saved_game_data.h"
#include "model/stat_data.h"

namespace {

TEST_F(MatchSceneTest, FiveMatchesBackToBack) {
    settings(5, true, true);
    ASSERT_NE(start(), nullptr);
    bool finished = false;
    app::DemoPlayer demo(0.35f, 5, [&finished] { finished = true; });
    demo.start();
    ASSERT_TRUE(advanceUntil([&] { return finished; }, 60000, 1.0f));
    EXPECT_EQ(demo.finishedMatches(), 5);
    EXPECT_EQ(endScreens_, 5);
    EXPECT_EQ(model::stat_data().game, 5);
    EXPECT_FALSE(model::saved_game_data().active);
}

}  // namespace
