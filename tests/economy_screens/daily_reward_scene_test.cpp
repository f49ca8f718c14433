// The daily reward played by touch and by the clock: the first day
// collected, the countdown to the next one, a clock that jumps, a broken
// streak, the seventh day's gifts, and the ways back to the menu.

#include "economy/daily_reward/daily_reward_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "economy/daily_reward/reward_bar.h"
#include "economy/screen_parts/screen_frame.h"
#include "economy_screens/screens_fixture.h"
#include "model/convert.h"
#include "model/daily_reward.h"
#include "model/user_assets.h"
#include "model/user_info.h"
#include "pieces/dice_3d.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/ui/button.h"
#include "platform/services/user_default.h"
#include "services/localization.h"
#include "services/tpm.h"
#include "support/documents.h"

namespace {

using economy_screens_test::ScreensTest;

constexpr std::uint32_t kDay = model::daily_reward::kDaySeconds;

// The clock the scene reads is held in now. wait() moves it together with the engine, while
// stage.advance() runs the engine and leaves now alone, which lets a test make the clock jump. The
// player begins with 1000 credits, so a balance of 1250 means one reward of 250.
class DailyRewardTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        player(1, 1000);
    }
    // The streak as a document, at that day, its window starting `opensIn`
    // seconds from now (negative: it opened that long ago).
    void streakAt(int day, std::int64_t opensIn, bool available, bool claimed) {
        // The window of day n starts n days after the first reward, so the start is found by
        // counting back from the wanted opening: day 2 opening in 3600 seconds gives now + 3600 -
        // 2 x kDay. The signed 64-bit casts keep a negative opensIn from wrapping against the
        // unsigned kDay.
        const std::int64_t first =
            static_cast<std::int64_t>(now) + opensIn - static_cast<std::int64_t>(day) * kDay;
        testing_support::store("daily_reward.json",
                               "{\"first_reward_ts\":" + std::to_string(first) +
                                   ",\"current_day\":" + std::to_string(day) +
                                   ",\"reward_available\":" + (available ? "true" : "false") +
                                   ",\"reward_claimed\":" + (claimed ? "true" : "false") + "}");
    }
    void open() {
        stage.run(DailyRewardScene::createScene());
        stage.frame();
    }
    // Looked up afresh on each call, because collecting opens the scene again and a kept reference
    // would belong to the old one.
    DailyRewardScene& scene() const { return the<DailyRewardScene>("dailyRewardScene"); }
    std::string timeText() const {
        const auto* label = dynamic_cast<engine::Label*>(
            stage.find("dailyRewardScene/" + std::string(DailyRewardScene::kTimeName)));
        // A missing label gives a text that equals no expected one, so the comparison fails
        // instead of dereferencing null.
        return label ? label->getString() : "(no time strip)";
    }
    static std::string waiting(int seconds) {
        // The wanted text goes through the translation and get_readable_time(), so the tests state
        // seconds and fix no wording.
        return Localization::localize("NEXT_REWARD", convert::get_readable_time(seconds));
    }
    engine::Button* button(const char* name) const {
        return dynamic_cast<engine::Button*>(stage.find("dailyRewardScene/" + std::string(name)));
    }
    static bool shown(const engine::Button* button) {
        // Null counts as not shown, so an absent button fails a positive check without a crash.
        return button && button->isVisible() && button->isEnabled();
    }
    bool lightOn(std::size_t index) const {
        const engine::Node* light =
            scene().getCards().at(index)->getChildByName(RewardBar::kLightName);
        return light && light->isVisible();
    }
    int collectedCards() const {
        int count = 0;
        for (const RewardBar* card : scene().getCards()) {
            count += card->getChildByName("tick") ? 1 : 0;
        }
        return count;
    }
};

TEST_F(DailyRewardTest, TheFirstDayIsCollectedAndTheCountdownRunsToTheSecond) {
    open();
    ASSERT_EQ(scene().getCards().size(), 7u);
    EXPECT_EQ(timeText(), Localization::localize("COLLECT_NOW"));
    EXPECT_TRUE(shown(button(DailyRewardScene::kCollectName)));
    // Doubling is not offered on the first day although its reward is ready; the second day offers
    // both buttons.
    EXPECT_FALSE(button(DailyRewardScene::kDoubleName)->isVisible());
    EXPECT_TRUE(lightOn(0));
    EXPECT_EQ(scene().getCards()[0]->getItem().price, 250);

    const int clicksBefore = audio.clicks;
    stage.tap(button(DailyRewardScene::kCollectName));
    stage.frame();
    EXPECT_EQ(audio.clicks - clicksBefore, 1);
    EXPECT_EQ(model::user_info().credits, 1250u);
    EXPECT_EQ(analytics("logSource").size(), 1u);
    const model::daily_reward streak;
    // Days count from 0: collecting the first moves the streak to index 1, whose reward stays
    // closed until its own window opens.
    EXPECT_EQ(streak.current_day, 1);
    EXPECT_FALSE(streak.reward_available);

    // The scene opens again on day 2, a day away.
    ASSERT_NE(stage.find("dailyRewardScene"), nullptr);
    // The clock has not moved since the first window opened, so the wait is a full kDay, and five
    // seconds on the clock take off exactly five.
    EXPECT_EQ(timeText(), waiting(static_cast<int>(kDay)));
    EXPECT_FALSE(button(DailyRewardScene::kCollectName)->isVisible());
    EXPECT_EQ(collectedCards(), 1);
    EXPECT_FALSE(lightOn(1));
    wait(5);
    EXPECT_EQ(timeText(), waiting(static_cast<int>(kDay) - 5));
    // Between two ticks of the countdown the screen sleeps.
    const double sleep = engine::Director::getInstance().secondsUntilNextFrame();
    EXPECT_GT(sleep, 0);
    EXPECT_LE(sleep, 1);
}

TEST_F(DailyRewardTest, TheCountdownOpensTheNextRewardOnScreen) {
    streakAt(1, 3, false, true);
    open();
    EXPECT_EQ(timeText(), waiting(3));
    EXPECT_FALSE(button(DailyRewardScene::kCollectName)->isVisible());
    // Today's light waits hidden and still.
    const engine::Node* light = scene().getCards().at(1)->getChildByName(RewardBar::kLightName);
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->isVisible());
    EXPECT_EQ(light->getNumberOfRunningActions(), 0u);
    // The window is 3 seconds away: one second leaves 2, and two more open it.
    wait(1);
    EXPECT_EQ(timeText(), waiting(2));
    wait(2);
    EXPECT_EQ(timeText(), Localization::localize("COLLECT_NOW"));
    EXPECT_TRUE(shown(button(DailyRewardScene::kCollectName)));
    EXPECT_TRUE(shown(button(DailyRewardScene::kDoubleName)));
    EXPECT_TRUE(lightOn(1));
    // The light found before the opening is read again here, since the window opens within the
    // running scene. Its action starts with the reward, not with the scene.
    EXPECT_EQ(light->getNumberOfRunningActions(), 1u);

    stage.tap(button(DailyRewardScene::kCollectName));
    stage.frame();
    // The second day pays 500, so 1000 becomes 1500.
    EXPECT_EQ(model::user_info().credits, 1500u);
    EXPECT_EQ(model::daily_reward().current_day, 2);
}

// The countdown follows the clock, not its own count: a clock set back shows
// the longer wait, one that jumps past the window finds the streak broken
// and grants nothing for it.
TEST_F(DailyRewardTest, AClockThatJumpsMovesTheCountdownWithIt) {
    streakAt(2, 3600, false, true);
    open();
    EXPECT_EQ(timeText(), waiting(3600));
    now -= 600;
    stage.advance(1);
    // The window stays where it was while the clock goes back 600 seconds: 3600 + 600 = 4200. The
    // second the engine ran does not count, as it does not move now.
    EXPECT_EQ(timeText(), waiting(4200));

    now += 3 * kDay;
    stage.advance(1);
    stage.frame();
    ASSERT_NE(stage.find("dailyRewardScene"), nullptr);
    EXPECT_EQ(scene().getStreak().current_day, 0);
    EXPECT_EQ(timeText(), Localization::localize("COLLECT_NOW"));
    EXPECT_EQ(collectedCards(), 0);
    EXPECT_EQ(model::user_info().credits, 1000u);
}

TEST_F(DailyRewardTest, AMissedDayStartsTheStreakAgainAtDayOne) {
    // Index 3 is the fourth day, and its window opened five days ago. The three collected days are
    // lost with it: no ticks remain, and the press below pays the first day's 250.
    streakAt(3, -5 * static_cast<std::int64_t>(kDay), false, true);
    open();
    EXPECT_EQ(scene().getStreak().current_day, 0);
    EXPECT_EQ(timeText(), Localization::localize("COLLECT_NOW"));
    EXPECT_EQ(collectedCards(), 0);
    EXPECT_TRUE(lightOn(0));
    stage.tap(button(DailyRewardScene::kCollectName));
    stage.frame();
    EXPECT_EQ(model::user_info().credits, 1250u);
}

TEST_F(DailyRewardTest, TheSeventhDayGivesTheGiftsInTurn) {
    auto& store = engine::UserDefault::getInstance();
    // With none of the gifts claimed the seventh day offers the dice, and once their flag is set
    // the board follows. The flags are cleared before the scene opens, as the choice of gift rests
    // on them.
    for (const char* gift : {"dice_8_claimed", "board_12_claimed", "checker_23_claimed"}) {
        store.setBoolForKey(gift, false);
    }
    streakAt(6, -60, true, false);
    model::daily_reward().update_rewards();
    open();
    ASSERT_EQ(scene().getCards().size(), 7u);
    const RewardBar* seventh = scene().getCards()[6];
    EXPECT_EQ(seventh->getItem().type, model::KIND_DICE);
    EXPECT_NE(dynamic_cast<Dice3D*>(seventh->getChildByName(RewardBar::kObjectName)), nullptr);
    EXPECT_EQ(collectedCards(), 6);

    stage.tap(button(DailyRewardScene::kCollectName));
    stage.frame();
    EXPECT_TRUE(model::user_assets().object_purchased(model::KIND_DICE, 7));
    EXPECT_TRUE(store.getBoolForKey("dice_8_claimed"));
    // The gift comes in place of credits, so the balance stays at 1000.
    EXPECT_EQ(model::user_info().credits, 1000u);

    // A new week, opening a day after the collection, with the board next.
    ASSERT_NE(stage.find("dailyRewardScene"), nullptr);
    EXPECT_EQ(scene().getStreak().current_day, 0);
    // The old window was already 60 seconds old at the press, so counting from it would give kDay
    // - 60 here.
    EXPECT_EQ(timeText(), waiting(static_cast<int>(kDay)));
    EXPECT_EQ(collectedCards(), 0);
    const model::market_object next = scene().getCards()[6]->getItem();
    EXPECT_EQ(next.type, model::KIND_BOARD);
    EXPECT_EQ(next.asset_id, 12);
}

// A lost week list is built again, so the streak still has its seven cards
// and the reward of its day.
TEST_F(DailyRewardTest, ALostWeekListIsBuiltAgain) {
    streakAt(2, -60, true, false);
    // The list goes after the streak is stored and before the scene opens, so the scene meets a
    // valid streak without its week. Index 2 pays 750, which makes 1750 in the end.
    std::filesystem::remove(stage.dataDir() + "weekly_rewards.json");
    open();
    ASSERT_EQ(scene().getCards().size(), 7u);
    EXPECT_EQ(scene().getCards()[2]->getItem().price, 750);
    stage.tap(button(DailyRewardScene::kCollectName));
    stage.frame();
    EXPECT_EQ(model::user_info().credits, 1750u);
}

TEST_F(DailyRewardTest, TwoPressesInOneFrameCollectOnce) {
    open();
    engine::Button* collect = button(DailyRewardScene::kCollectName);
    // No stage.frame() comes between the two presses and the back key, so the second press still
    // goes to the same button. One payment, one step of the streak and one log entry must come out
    // of it.
    stage.tap(collect);
    stage.tap(collect);
    stage.pressBack();
    stage.frame();
    EXPECT_EQ(model::user_info().credits, 1250u);
    EXPECT_EQ(model::daily_reward().current_day, 1);
    EXPECT_EQ(analytics("logSource").size(), 1u);
}

TEST_F(DailyRewardTest, DoubleWatchesAVideoAndPaysTheCreditsTwice) {
    streakAt(1, 1, false, true);
    open();
    wait(1);
    ASSERT_TRUE(shown(button(DailyRewardScene::kDoubleName)));
    ASSERT_TRUE(stage.advanceUntil([] { return tpm::isRewardedAvailable(); }, 30));
    stage.tap(button(DailyRewardScene::kDoubleName));
    // The limit of 60 keeps the test from hanging if the video pays nothing. The second day's 500
    // paid twice on top of 1000 gives the 2000 checked below.
    ASSERT_TRUE(stage.advanceUntil([] { return model::user_info().credits != 1000; }, 60));
    stage.frame();
    EXPECT_EQ(model::user_info().credits, 2000u);
    EXPECT_EQ(model::daily_reward().current_day, 2);
    ASSERT_NE(stage.find("dailyRewardScene"), nullptr);
    EXPECT_EQ(collectedCards(), 2);
}

TEST_F(DailyRewardTest, TheBackKeyAndTheBackButtonReturnToTheMenu) {
    open();
    stage.pressBack();
    stage.frame();
    EXPECT_TRUE(atMenu());
    // The first day's reward was waiting, and leaving by the back key collects none of it.
    EXPECT_EQ(model::user_info().credits, 1000u);

    open();
    stage.tap("dailyRewardScene/#15");
    stage.frame();
    EXPECT_TRUE(atMenu());
}

// The whole week shows at once inside the panel's frame, the seventh day's
// item says what it is, and the days run the way the player reads.
TEST_F(DailyRewardTest, TheWholeWeekStandsInsideThePanelInReadingOrder) {
    const auto worldBox = screen_frame::box_on_screen;
    for (const int language : {Localization::LANGUAGE_ENGLISH, Localization::LANGUAGE_ARABIC}) {
        SCOPED_TRACE(language);
        // The language is set before the scene opens, so that the scene is built with its texts
        // and its reading direction.
        Localization::getInstance().fillValuesForLanguage(language);
        open();
        ASSERT_EQ(scene().getCards().size(), 7u);
        const engine::Rect panel = worldBox(stage.node("dailyRewardScene/mbg"));
        float previousX = 0;
        for (std::size_t day = 0; day < 7; ++day) {
            const engine::Rect card = worldBox(scene().getCards()[day]);
            EXPECT_GE(card.getMinX(), panel.getMinX()) << "day " << day + 1;
            EXPECT_LE(card.getMaxX(), panel.getMaxX()) << "day " << day + 1;
            // The first card has no neighbour to compare with, so previousX is read from the
            // second day on.
            if (day > 0) {
                // Arabic reads from right to left, so the centres must fall from card to card,
                // while in English they must rise.
                if (language == Localization::LANGUAGE_ARABIC) {
                    EXPECT_LT(card.getMidX(), previousX)
                        << "day " << day + 1 << " left of the day before";
                } else {
                    EXPECT_GT(card.getMidX(), previousX) << "day " << day + 1;
                }
            }
            previousX = card.getMidX();
        }
        const auto* prize = dynamic_cast<const engine::Label*>(
            scene().getCards()[6]->getChildByName(RewardBar::kPrizeName));
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(scene().getCards()[6]->getItem().type, model::KIND_DICE);
        EXPECT_EQ(prize->getString(), Localization::localize("DICE"));
    }
}

}  // namespace
