// The back key, the quit popup, the options panel and the reroll bought
// with a rewarded video.

#include "app/demo_player.h"
#include "match/panels/in_game_options_menu.h"
#include "model/pref_data.h"
#include "model/saved_game_data.h"
#include "model/stat_data.h"
#include "pieces/dice_3d.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/ui/button.h"
#include "positions.h"
#include "services/sound_player.h"

namespace {

class Controls : public MatchSceneTest {
  protected:
    // Counts by name over all children of the match. A lookup by path would give one node and
    // could not tell one popup from two stacked ones.
    int quitPopups() const {
        int count = 0;
        for (const engine::Node* child : match()->getChildren()) {
            if (child->getName() == "exitPopup") ++count;
        }
        return count;
    }

    // Resumes a match one checker away from winning the round and takes that checker off. The
    // finish point decides what follows: with 1 the win also ends the match, with 7 the match
    // stays open. It returns void because the ASSERT macros need that.
    void winTheRound(int finishPoint) {
        settings(finishPoint, true, false);
        savedMatch(positions::lastCheckerOut(), positions::userMoving(2, 1));
        ASSERT_NE(start(), nullptr);
        tap(topChecker(0));
        advance(0.4f);
        // The round table must be up before the callers press the back key, since their tests are
        // about leaving that table.
        ASSERT_EQ(roundTables_, 1);
    }
};

TEST_F(Controls, TheBackKeyOpensOneQuitPopupAndCancelKeepsThePlayGoing) {
    ASSERT_NE(start(), nullptr);
    pressBack();
    EXPECT_EQ(quitPopups(), 1);
    // With the popup already open, a second back key must not stack another one on top of it.
    pressBack();
    EXPECT_EQ(quitPopups(), 1);
    // A part of the path starting with # looks a node up by its tag: 14 is the cancel button, and
    // 24 in the next test is forfeit.
    tap(find("gameScene/exitPopup/#14"));
    advance(0.1f);
    EXPECT_EQ(quitPopups(), 0);
    // Cancelling leaves the match in the state it was in before the back key, and no menu has been
    // asked for.
    EXPECT_EQ(match()->getActiveState(), ROUND_START);
    EXPECT_EQ(menus_, 0);
}

TEST_F(Controls, ForfeitingRecordsALostGameAndLeavesForTheMenu) {
    ASSERT_NE(start(), nullptr);
    pressBack();
    tap(find("gameScene/exitPopup/#24"));
    EXPECT_EQ(menus_, 1);
    // Built after the tap, so it holds the figures as they are stored and not a copy from before
    // the forfeit.
    const model::stat_data stats;
    EXPECT_EQ(stats.game, 1);
    EXPECT_EQ(stats.win, 0);
    EXPECT_EQ(stats.b_loose, 1);
    // With the flag cleared, the forfeited match is not offered for resuming.
    EXPECT_FALSE(model::saved_game_data().active);
}

TEST_F(Controls, LeavingTheRoundTableOfADecidedMatchEndsItOnTheEndScreen) {
    // A match to one point is decided by this round, so the back key has nothing left to ask and
    // goes on to the end screen.
    winTheRound(1);
    pressBack();
    EXPECT_EQ(match()->getActiveState(), MATCH_OVER);
    EXPECT_EQ(endScreens_, 1);
    EXPECT_EQ(menus_, 0);
    EXPECT_EQ(model::stat_data().win, 1);
    // On the end screen the back key leaves, and records nothing more.
    pressBack();
    EXPECT_EQ(menus_, 1);
    const model::stat_data stats;
    EXPECT_EQ(stats.win, 1);
    // Leaving a finished match must not count as a forfeit, so the win stays at one and no loss is
    // added.
    EXPECT_EQ(stats.b_loose, 0);
}

TEST_F(Controls, TheBackKeyOnTheRoundTableOfAnOpenMatchAsksToQuit) {
    winTheRound(7);
    pressBack();
    EXPECT_EQ(quitPopups(), 1);
    // The state stays ROUND_OVER under the popup, so cancelling can return to the round table.
    EXPECT_EQ(match()->getActiveState(), ROUND_OVER);
}

TEST_F(Controls, TheOptionsPanelSwitchesSoundAndMusic) {
    ASSERT_NE(start(), nullptr);
    auto* panel = dynamic_cast<InGameOptionsMenu*>(find("gameScene/inGameOptionsMenu"));
    ASSERT_NE(panel, nullptr);
    // Time for the panel to settle after the start; the wait after tapping the handle does the
    // same for the opening, before its tag is read.
    advance(0.4f);
    tap(panel->getHandle());
    advance(0.3f);
    EXPECT_EQ(panel->getHandle()->getTag(), GameScene::TAG_PANEL_OPEN);

    tap(panel->getSoundButton());
    // Each switch is checked in three places: a newly built pref_data for the stored setting, the
    // sound player for the running one, and the button's tag for what the player sees.
    EXPECT_FALSE(model::pref_data().sound_on);
    EXPECT_FALSE(SoundPlayer::isSoundOn());
    EXPECT_EQ(panel->getSoundButton()->getTag(), GameScene::TAG_SOUND_OFF);
    tap(panel->getSoundButton());
    EXPECT_TRUE(model::pref_data().sound_on);
    EXPECT_EQ(panel->getSoundButton()->getTag(), GameScene::TAG_SOUND_ON);

    tap(panel->getMusicButton());
    EXPECT_FALSE(model::pref_data().music_on);
    // Music is switched off by setting its volume to zero, and switching it on has to bring back
    // the match's own volume.
    EXPECT_EQ(engine::AudioEngine::getBackgroundMusicVolume(), 0.0f);
    tap(panel->getMusicButton());
    EXPECT_TRUE(model::pref_data().music_on);
    EXPECT_EQ(engine::AudioEngine::getBackgroundMusicVolume(), SoundPlayer::kGameMusicVolume);
}

// While the options panel is open, a touch outside it only closes it: the
// checker under the finger stays where it is.
TEST_F(Controls, ATouchOutsideTheOpenOptionsPanelMovesNoChecker) {
    savedMatch(positions::start(), positions::userMoving(3, 1));
    ASSERT_NE(start(), nullptr);
    advance(1.0f);
    auto* panel = dynamic_cast<InGameOptionsMenu*>(find("gameScene/inGameOptionsMenu"));
    ASSERT_NE(panel, nullptr);
    advance(0.4f);
    tap(panel->getHandle());
    advance(0.3f);
    ASSERT_EQ(panel->getHandle()->getTag(), GameScene::TAG_PANEL_OPEN);
    // The owners of every place are copied before the drag, so the comparison afterwards covers
    // the whole table and not just the two points involved.
    const auto ownersBefore = owners();
    // Moving from 7 to 4 would be a legal play of the 3, so only the open panel holds the checker
    // back. The distance is past the tap limit, which makes the gesture a drag and not a tap.
    drag(topChecker(7), highlightCentre(4), Checker3D::kTapMoveLimit + 3);
    advance(0.5f);
    EXPECT_EQ(owners(), ownersBefore);
    EXPECT_EQ(panel->getHandle()->getTag(), GameScene::TAG_PANEL_CLOSED);
}

TEST_F(Controls, ARerollBoughtWithARewardedVideoReplacesTheRoll) {
    savedMatch(positions::start(), positions::userTurn());
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    // The simulated video becomes available a few seconds after start.
    advance(6.0f);
    // Taken before the roll. The reroll has to bring the total back to this figure, so the pips of
    // the discarded roll do not count.
    const int pipsBefore = scene->getUserRolledPips();
    tap(scene->getRollButton());
    ASSERT_TRUE(advanceUntil([&] { return scene->getActiveState() == USER_MOVING; }, 5));
    ASSERT_TRUE(scene->getRerollButton()->isVisible());
    tap(scene->getRerollButton());
    // The reroll does not throw new dice by itself: the match goes back to USER_TURN and the
    // player rolls again. The long limit leaves time for the video to play.
    ASSERT_TRUE(advanceUntil([&] { return scene->getActiveState() == USER_TURN; }, 30));
    EXPECT_EQ(scene->getNumberOfRerolls(), 1);
    EXPECT_EQ(scene->getUserRolledPips(), pipsBefore);
    EXPECT_TRUE(scene->getRollButton()->isVisible());
}

// The reroll is offered exactly while a video can be shown for it: once
// one has loaded, also in a match resumed on its unplayed roll, and never
// again before the next video has loaded.
TEST_F(Controls, TheRerollIsOfferedWhileAVideoIsReady) {
    savedMatch(positions::start(), positions::userMoving(3, 5));
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->getRerollButton()->isVisible()) << "no video has loaded yet";
    ASSERT_TRUE(advanceUntil([&] { return scene->getRerollButton()->isVisible(); }, 6));

    tap(scene->getRerollButton());
    // Checked straight after the tap with no time passing, so the button goes as the video is used
    // and cannot be tapped twice.
    EXPECT_FALSE(scene->getRerollButton()->isVisible());
    ASSERT_TRUE(advanceUntil([&] { return scene->getActiveState() == USER_TURN; }, 30));
    tap(scene->getRollButton());
    ASSERT_TRUE(advanceUntil([&] { return scene->getActiveState() == USER_MOVING; }, 5));
    EXPECT_FALSE(scene->getRerollButton()->isVisible()) << "the next video has not loaded";
    // The offer comes back within the same roll once the next video has loaded; no new turn is
    // needed for it.
    EXPECT_TRUE(advanceUntil([&] { return scene->getRerollButton()->isVisible(); }, 12));
}

TEST_F(Controls, PlayAgainFromTheEndScreenKeepsTheMatchMusic) {
    settings(1, false, false);
    ASSERT_NE(start(), nullptr);
    // Declared before the demo player, whose callback refers to it, so it is still alive for as
    // long as that callback can run.
    bool finished = false;
    app::DemoPlayer demo(0.3f, 1, [&finished] { finished = true; });
    demo.start();
    ASSERT_TRUE(advanceUntil([&] { return finished; }, 4000));
    const GameScene* first = match();
    // The button may be on the screen before it can be pressed, so the wait asks for both. The
    // null check comes first, which keeps the cast and the call after it from touching a missing
    // node.
    ASSERT_TRUE(advanceUntil(
        [&] {
            return find("gameScene/#16") != nullptr &&
                   static_cast<engine::Button*>(find("gameScene/#16"))->isEnabled();
        },
        60));
    tap(find("gameScene/#16"));
    advance(0.1f);
    ASSERT_NE(match(), nullptr);
    // The old pointer is compared and not followed, because the first scene may be gone by now.
    EXPECT_NE(match(), first);
    EXPECT_EQ(match()->getUserScore() + match()->getRivalScore(), 0);
    EXPECT_TRUE(match()->getRoundResults().empty());
    EXPECT_EQ(engine::AudioEngine::getBackgroundMusicVolume(), SoundPlayer::kGameMusicVolume);
}

}  // namespace
