/*
 * Takes the gift countdown and the level bar through simulated time and checks fill, texts and
 * visibility on the way. `shown` puts a new bar into the fixture's scene, `advance` lets seconds
 * pass, and each check reads the state reached so far, so the waits within a test add up. They are
 * chosen to fall between two ticks or within an animation, not on its edge. The log tells whether
 * the countdown has announced its gift.
 */
#include <gtest/gtest.h>

#include "model/convert.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/progress_timer.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "platform/services/log.h"
#include "widgets/fit.h"
#include "widgets/info_bar/level_bar.h"
#include "widgets/info_bar/time_bar.h"
#include "widgets/widget_fixture.h"

namespace {

class ProgressBarsTest : public widget_test::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        frames({"hediye_bar.png", "hediye_bar_dolum.png", "button_hediye_gorsel.png",
                "bar_seviye_bg.png", "bar_seviye_isik.png", "bar_seviye_dolum.png",
                "icon_seviye.png"});
    }

    // Hands the same bar back with its own type, so that creating it and adding it to the scene
    // fit in one line.
    template <class Bar>
    Bar* shown(Bar* bar) {
        scene->addChild(bar);
        return bar;
    }

    // A real fill lies between 0 and 100; -1 stands for a child that is missing or is not a
    // ProgressTimer.
    static float fillOf(const engine::Node* bar, const std::string& name) {
        const auto* fill = dynamic_cast<const engine::ProgressTimer*>(bar->getChildByName(name));
        return fill ? fill->getPercentage() : -1;
    }
};

TEST_F(ProgressBarsTest, TheCountdownTicksEverySecondAndAFullDayIsAnEmptyBar) {
    auto* bar = shown(info_bar::TimeBar::create(86400));
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 240);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, 76.8f);
    advance(0.5f);
    // The first tick comes at once.
    EXPECT_EQ(bar->getSeconds(), 86399);
    // The bar fills with the part of the day that has passed: one second of 86400 is about 0.001
    // percent.
    EXPECT_LT(fillOf(bar, "time_progress"), 0.01f);
    // 2.5 seconds in all, with ticks at 0, 1 and 2: three seconds off 86400.
    advance(2.0f);
    EXPECT_EQ(bar->getSeconds(), 86397);
    EXPECT_EQ(textOf(bar, "timeText"), convert::get_readable_time(86397));
    EXPECT_TRUE(bar->getChildByName("ptbg")->isVisible());

    auto* half = shown(info_bar::TimeBar::create(43200));
    advance(0.5f);
    // After its first tick 43199 seconds are left, so 43201 of 86400 have passed, about 50.001
    // percent, which the tolerance of 0.01 allows.
    EXPECT_NEAR(fillOf(half, "time_progress"), 50, 0.01f);
}

TEST_F(ProgressBarsTest, WithNoTimeLeftTheGiftAloneShowsAndBounces) {
    // Taking the log empties it, so a notice found later was written by this bar. The same holds
    // for the second search below, which must find nothing new.
    engine::Log::takeRecent();
    auto* bar = shown(info_bar::TimeBar::create(0));
    for (const char* part : {"ptbg", "time_progress", "timeText"}) {
        EXPECT_FALSE(bar->getChildByName(part)->isVisible()) << part;
    }
    advance(0.6f);
    EXPECT_NE(engine::Log::takeRecent().find("ShowRewardAvailable"), std::string::npos);
    // With nothing left to count, the ticking action is gone and not merely idle.
    EXPECT_EQ(bar->getActionByTag(info_bar::TimeBar::kTickTag), nullptr);
    const auto* gift = bar->getChildByName("gift");
    const float height = bar->getContentSize().height;
    EXPECT_NEAR(gift->getPositionX(), 0.51f * height, 1e-2);
    EXPECT_NEAR(ui_utils::scaled_size(gift).height, height, 1e-2);
    // It keeps bouncing: still running long after, and no second notice.
    advance(5.0f);
    EXPECT_GT(gift->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(engine::Log::takeRecent().find("ShowRewardAvailable"), std::string::npos);
    EXPECT_EQ(bar->getSeconds(), 0);
}

TEST_F(ProgressBarsTest, TheLastSecondsRunOutIntoTheWaitingGift) {
    auto* bar = shown(info_bar::TimeBar::create(2));
    int gifts = 0;
    bar->onClick = [&gifts](engine::Button* gift) { gifts += gift->getTag() == 0; };
    // The ticks at 0 and 1 second bring the count from 2 to 0, but at 1.5 the time is still on
    // show; the gift takes over only after that, before 3 seconds have passed.
    advance(1.5f);
    EXPECT_TRUE(bar->getChildByName("timeText")->isVisible());
    advance(1.5f);
    EXPECT_FALSE(bar->getChildByName("timeText")->isVisible());
    advance(1.0f);
    tapAt(centreOf(bar->getChildByName("gift")));
    EXPECT_EQ(gifts, 1);
}

TEST_F(ProgressBarsTest, TheLevelBarFillsTowardsTheNextLevel) {
    auto* bar = shown(info_bar::LevelBar::create({4, 30, 120}));
    EXPECT_EQ(bar->getContentSize(), engine::Size(240, 48));
    // 30 of 120 is 25 percent.
    EXPECT_FLOAT_EQ(fillOf(bar, "progressBar"), 25);
    EXPECT_EQ(textOf(bar, "progressText"), "30/120");
    const auto levelText = [bar] { return textOf(bar->getChildByName("levelBadge"), "levelText"); };
    EXPECT_EQ(levelText(), "4");

    bar->animateToInfo({4, 60, 120});
    // The way from 25 to 60 / 120 = 50 percent is still under way after 0.3 seconds and complete
    // by 0.7.
    advance(0.3f);
    EXPECT_GT(fillOf(bar, "progressBar"), 25);
    advance(0.4f);
    EXPECT_FLOAT_EQ(fillOf(bar, "progressBar"), 50);

    // Up a level: fills up, empties and fills to the new progress.
    bar->animateToInfo({5, 10, 200});
    // After 0.2 seconds the fill is on its way up past 50, though the new progress is only 10 /
    // 200 = 5 percent; it arrives there by 0.7.
    advance(0.2f);
    EXPECT_GT(fillOf(bar, "progressBar"), 50);
    advance(0.5f);
    EXPECT_FLOAT_EQ(fillOf(bar, "progressBar"), 5);
    EXPECT_EQ(textOf(bar, "progressText"), "10/200");
    EXPECT_EQ(levelText(), "5");

    // Down a level the fill stays; the texts follow.
    bar->animateToInfo({3, 90, 100});
    advance(1.0f);
    // 90 of 100 would be 90 percent, but the fill keeps its 5 while the level and the numbers are
    // the new ones.
    EXPECT_FLOAT_EQ(fillOf(bar, "progressBar"), 5);
    EXPECT_EQ(textOf(bar, "progressText"), "90/100");
    EXPECT_EQ(levelText(), "3");
    EXPECT_EQ(bar->getInfo().level, 3);
}

TEST(ProgressPercent, IsTheShareOfTheRequirementAndNothingWithoutOne) {
    EXPECT_FLOAT_EQ(info_bar::progress_percent(30, 120), 25);
    // A requirement of zero or less gives 0, which also keeps a division by zero out of the fill.
    EXPECT_FLOAT_EQ(info_bar::progress_percent(5, 0), 0);
    EXPECT_FLOAT_EQ(info_bar::progress_percent(5, -3), 0);
}

}  // namespace
