#include "shell/menu_scene.h"

#include <gtest/gtest.h>

#include "model/convert.h"
#include "model/daily_reward.h"
#include "model/game_data.h"
#include "model/user_info.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/clipping_rectangle_node.h"
#include "platform/services/device.h"
#include "platform/services/log.h"
#include "services/ad_manager.h"
#include "services/localization.h"
#include "shell/bet_selection_screen.h"
#include "shell/leave_game_popup.h"
#include "shell/menu_button.h"
#include "shell/no_money_popup.h"
#include "shell/shell_fixture.h"
#include "shell/shell_links.h"
#include "shell/tarn_picker_view.h"
#include "widgets/info_bar/time_bar.h"

namespace {

using RoomPicker = TarnPickerView<MenuButton*>;

class MenuSceneTest : public shell_test::ShellTest {
  protected:
    void player(int level, std::uint32_t credits) {
        model::user_info account;
        account.level = level;
        account.credits = credits;
        account.save();
    }
    MenuScene* openMenu() {
        show(MenuScene::createScene());
        return static_cast<MenuScene*>(find("menuScene"));
    }
    RoomPicker* picker() const { return static_cast<RoomPicker*>(find("menuButtons")); }
    engine::Button* card(int room) const { return findButton(MenuScene::ROOM_TAG + room); }
    // Which of the two dot pictures the room's page dot shows.
    std::string dotFrame(int room) const {
        auto* dot = static_cast<engine::Sprite*>(find("slide_" + std::to_string(room)));
        if (!dot) return "";
        auto& frames = engine::SpriteFrameCache::getInstance();
        for (const char* name : {"room_on.png", "room_off.png"}) {
            if (dot->getSpriteFrame() == frames.getSpriteFrameByName(name)) return name;
        }
        return "other";
    }
};

TEST_F(MenuSceneTest, FirstStartShowsEveryPartOnScreen) {
    MenuScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getRooms().size(), 4u);
    EXPECT_EQ(menu->getSelectedIndex(), 0);
    for (const char* name : {"playerBar", "menuButtons"}) {
        ASSERT_NE(find(name), nullptr) << name;
        EXPECT_TRUE(onScreen(find(name))) << name;
    }
    for (const int tag : {MenuScene::kGiftTag, MenuScene::STATS_TAG, MenuScene::kMarketTag,
                          MenuScene::WATCH_TAG, MenuScene::HELP_TAG, MenuScene::SETTINGS_TAG,
                          MenuScene::TITLE_TAG, MenuScene::PLAY_NOW_TAG}) {
        ASSERT_NE(findButton(tag), nullptr) << tag;
        EXPECT_TRUE(onScreen(findButton(tag))) << tag;
    }
    EXPECT_EQ(dotFrame(0), "room_on.png");
    EXPECT_EQ(dotFrame(1), "room_off.png");
    // A fresh player's reward is open: the gift bounces, and stays clear of
    // the top edge at its highest.
    const auto bars = all<info_bar::TimeBar>(menu);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_LT(worldBox(bars[0]).getMaxY() + bars[0]->getScale() * bars[0]->giftRise(),
              menu->getContentSize().height);
    // No rewarded video yet: the watch button is dimmed and does not react.
    EXPECT_FALSE(findButton(MenuScene::WATCH_TAG)->isEnabled());
    EXPECT_EQ(findButton(MenuScene::WATCH_TAG)->getOpacity(), MenuScene::DIMMED);
}

// A menu replaced by any scene, not only by its own buttons, leaves no
// rewarded-video callback behind that would reach the freed menu.
TEST_F(MenuSceneTest, AReplacedMenuTakesItsVideoCallbacksBack) {
    openMenu();
    EXPECT_TRUE(AdManager::getInstance().onLoad);
    EXPECT_TRUE(AdManager::getInstance().onReward);
    show(engine::Scene::create());
    EXPECT_FALSE(AdManager::getInstance().onLoad);
    EXPECT_FALSE(AdManager::getInstance().onReward);
}

TEST_F(MenuSceneTest, APlayerWhoQualifiesEverywhereSeesTheLastRoom) {
    player(40, 1000000);
    EXPECT_EQ(openMenu()->getSelectedIndex(), 3);
    EXPECT_EQ(dotFrame(3), "room_on.png");
}

TEST_F(MenuSceneTest, PlayNowWritesTheRoomAndBetAndKeepsTheOtherSettings) {
    struct Case {
        int level;
        std::uint32_t credits;
        int room;
        std::uint32_t bet;
    };
    for (const Case& c : {Case{1, 500, 0, 100}, Case{5, 25000, 1, 2500}}) {
        player(c.level, c.credits);
        model::game_data stored;
        stored.finish_point = 7;
        stored.crawford_active = true;
        stored.save();
        openMenu();
        const int opened = standIns.matchesOpened;
        tap(findButton(MenuScene::PLAY_NOW_TAG));
        EXPECT_EQ(standIns.matchesOpened, opened + 1);
        EXPECT_EQ(running()->getName(), "match");
        const model::game_data settings;
        EXPECT_EQ(settings.room_id, c.room);
        EXPECT_EQ(settings.bet, c.bet);
        EXPECT_EQ(settings.finish_point, 7);
        EXPECT_TRUE(settings.crawford_active);
    }
}

TEST_F(MenuSceneTest, RoomCardsLockedUnaffordableAndAffordable) {
    player(5, 300);
    MenuScene* menu = openMenu();
    ASSERT_EQ(menu->getSelectedIndex(), 0);

    // Gold needs level 15: nothing opens.
    menu->buttonPressed(card(2));
    advance(0.1f);
    EXPECT_EQ(find("betScreen"), nullptr);
    EXPECT_EQ(findButton(NoMoneyPopup::kOkayTag), nullptr);

    // Silver needs 500 credits: the notice, which OKAY closes.
    menu->buttonPressed(card(1));
    advance(0.1f);
    EXPECT_EQ(find("betScreen"), nullptr);
    engine::Button* okay = findButton(NoMoneyPopup::kOkayTag);
    ASSERT_NE(okay, nullptr);
    EXPECT_TRUE(onScreen(okay));
    tap(okay);
    EXPECT_EQ(findButton(NoMoneyPopup::kOkayTag), nullptr);

    // Bronze, the card in the middle, is tapped: the bet layer opens over the
    // menu and takes every touch while it is there.
    tap(card(0));
    auto* bet = static_cast<BetSelectionScreen*>(find("betScreen"));
    ASSERT_NE(bet, nullptr);
    EXPECT_EQ(bet->getBet(), 50u);
    EXPECT_EQ(bet->getMaxBet(), 300u);
    tap(findButton(MenuScene::PLAY_NOW_TAG));
    EXPECT_EQ(model::game_data().bet, 0u);
    tap(findButton(bet, BetSelectionScreen::kCloseTag));
    EXPECT_EQ(find("betScreen"), nullptr);
}

TEST_F(MenuSceneTest, CarouselStopsAtBothEndsAndSnapsToTheNearestCard) {
    player(40, 1000000);
    openMenu();
    RoomPicker* view = picker();
    ASSERT_NE(view, nullptr);
    const float centre = view->getCentreX();
    const float spacing = view->getSpacing();
    const auto cardX = [&](int room) { return view->getItems()[room]->getPositionX(); };
    const engine::Vec2 middle = centreOf(view);

    // Far to the right: the first card stops at the centre.
    drag(middle, middle + engine::Vec2(4 * spacing + 300, 0), 12);
    advance(0.3f);
    EXPECT_NEAR(cardX(0), centre, 0.5f);
    EXPECT_EQ(view->getSelectedIndex(), 0);
    EXPECT_EQ(dotFrame(0), "room_on.png");
    EXPECT_EQ(dotFrame(3), "room_off.png");
    EXPECT_EQ(view->getItems()[0]->getOpacity(), 255);

    // Far to the left: the last card stops at the centre.
    drag(middle, middle - engine::Vec2(4 * spacing + 300, 0), 12);
    advance(0.3f);
    EXPECT_NEAR(cardX(3), centre, 0.5f);
    EXPECT_EQ(view->getSelectedIndex(), 3);

    // Released a little past halfway to the third card: it glides there in
    // 0.2 s and the dots follow.
    drag(middle, middle + engine::Vec2(0.6f * spacing, 0), 6);
    EXPECT_EQ(view->getSelectedIndex(), 2);
    EXPECT_EQ(dotFrame(2), "room_on.png");
    advance(0.25f);
    EXPECT_NEAR(cardX(2), centre, 0.5f);
    EXPECT_LT(view->getItems()[3]->getScale(), view->getBaseScale());

    // A swipe that starts on a card scrolls and does not open the bet layer.
    drag(centreOf(card(2)), centreOf(card(2)) + engine::Vec2(0.7f * spacing, 0), 8);
    advance(0.3f);
    EXPECT_EQ(find("betScreen"), nullptr);
    EXPECT_EQ(view->getSelectedIndex(), 1);
}

// An arrow shows only where there is a room to step to, after a tap and
// after a swipe alike.
TEST_F(MenuSceneTest, ArrowsStepThroughTheRoomsAndHideAtTheEnds) {
    player(40, 1000000);
    MenuScene* menu = openMenu();
    const auto arrow = [this](const char* name) { return find(picker(), name); };
    ASSERT_NE(arrow(MenuScene::kNextArrowName), nullptr);
    EXPECT_FALSE(arrow(MenuScene::kNextArrowName)->isVisible()) << "already the last room";
    EXPECT_TRUE(arrow(MenuScene::kPreviousArrowName)->isVisible());
    tap(arrow(MenuScene::kPreviousArrowName));
    EXPECT_EQ(menu->getSelectedIndex(), 2);
    EXPECT_EQ(dotFrame(2), "room_on.png");
    EXPECT_NEAR(picker()->getItems()[2]->getPositionX(), picker()->getCentreX(), 0.5f);
    EXPECT_TRUE(arrow(MenuScene::kNextArrowName)->isVisible());

    const engine::Vec2 middle = centreOf(picker());
    drag(middle, middle + engine::Vec2(4 * picker()->getSpacing() + 300, 0), 12);
    advance(0.3f);
    EXPECT_EQ(menu->getSelectedIndex(), 0);
    EXPECT_FALSE(arrow(MenuScene::kPreviousArrowName)->isVisible()) << "the first room";
    EXPECT_TRUE(arrow(MenuScene::kNextArrowName)->isVisible());
}

// Only the middle card's width is shown: no neighbour's edge is cut at the
// carousel's sides.
TEST_F(MenuSceneTest, TheCarouselShowsTheMiddleCardOnly) {
    openMenu();
    const engine::Node* clip = picker()->getChildren().front();
    const auto* region = dynamic_cast<const engine::ClippingRectangleNode*>(clip);
    ASSERT_NE(region, nullptr);
    EXPECT_NEAR(region->getClippingRegion().size.width, picker()->getSpacing(), 0.5f);
    EXPECT_NEAR(region->getClippingRegion().getMidX(), picker()->getCentreX(), 0.5f);
}

// In Arabic the rooms run right to left: the next room lies left of the
// middle one, and the arrow on the left steps to it.
TEST_F(MenuSceneTest, RoomsRunRightToLeftInArabic) {
    Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ARABIC);
    player(40, 1000000);
    MenuScene* menu = openMenu();
    EXPECT_EQ(menu->getSelectedIndex(), 3);
    const auto& cards = picker()->getItems();
    for (std::size_t room = 1; room < cards.size(); ++room) {
        EXPECT_LT(cards[room]->getPositionX(), cards[room - 1]->getPositionX()) << room;
    }
    EXPECT_LT(find("slide_1")->getPositionX(), find("slide_0")->getPositionX());
    const engine::Node* previous = find(picker(), MenuScene::kPreviousArrowName);
    EXPECT_GT(previous->getPositionX(), picker()->getCentreX()) << "back towards room 1 is right";
    tap(previous);
    EXPECT_EQ(menu->getSelectedIndex(), 2);
    // Dragged far to the left, the carousel stops at the first room.
    const engine::Vec2 middle = centreOf(picker());
    drag(middle, middle - engine::Vec2(4 * picker()->getSpacing() + 300, 0), 12);
    advance(0.3f);
    EXPECT_EQ(menu->getSelectedIndex(), 0);
    EXPECT_NEAR(picker()->getItems()[0]->getPositionX(), picker()->getCentreX(), 0.5f);
    Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
}

TEST_F(MenuSceneTest, BackKeyClosesOneLayerPerPressThenAsksToLeave) {
    MenuScene* menu = openMenu();
    // The credits cover the menu; any tap closes them and reaches nothing
    // below.
    tap(findButton(MenuScene::TITLE_TAG));
    ASSERT_NE(find("creditScreen"), nullptr);
    tap(card(0));
    EXPECT_EQ(find("creditScreen"), nullptr);
    EXPECT_EQ(find("betScreen"), nullptr);

    tap(findButton(MenuScene::TITLE_TAG));
    menu->buttonPressed(card(0));
    advance(0.1f);
    ASSERT_NE(find("creditScreen"), nullptr);
    ASSERT_NE(find("betScreen"), nullptr);
    pressBack();
    EXPECT_EQ(find("betScreen"), nullptr);
    EXPECT_NE(find("creditScreen"), nullptr);
    pressBack();
    EXPECT_EQ(find("creditScreen"), nullptr);

    // On the menu itself the back key asks whether to leave; pressed again
    // (or "CANCEL") the player stays.
    pressBack();
    EXPECT_EQ(find("menuScene"), menu);
    ASSERT_NE(find(MenuScene::kLeaveName), nullptr);
    EXPECT_TRUE(onScreen(find(MenuScene::kLeaveName)));
    pressBack();
    EXPECT_EQ(find(MenuScene::kLeaveName), nullptr);
    pressBack();
    tap(findButton(find(MenuScene::kLeaveName), LeaveGamePopup::kStayTag));
    EXPECT_EQ(find(MenuScene::kLeaveName), nullptr);
    EXPECT_FALSE(engine::Device::isQuitRequested());
    pressBack();
    tap(findButton(find(MenuScene::kLeaveName), LeaveGamePopup::kLeaveTag));
    EXPECT_TRUE(engine::Device::isQuitRequested());
}

// The notice that the credits fall short closes on the back key like the
// other layers, before the key asks to leave.
TEST_F(MenuSceneTest, BackKeyClosesTheNoMoneyNoticeFirst) {
    player(1, 0);
    openMenu();
    tap(card(0));
    advance(0.1f);
    ASSERT_NE(find("noMoneyPopup"), nullptr);
    pressBack();
    EXPECT_EQ(find("noMoneyPopup"), nullptr);
    EXPECT_EQ(find(MenuScene::kLeaveName), nullptr);
}

TEST_F(MenuSceneTest, StatisticsLayerOpensOnceAndClosesFirstOnTheBackKey) {
    int made = 0;
    ShellLinks::installed().statisticsScreen.set([&made](ShellLinks::OnClick) {
        ++made;
        return TarnBaseLayer::create();
    });
    MenuScene* menu = openMenu();
    tap(findButton(MenuScene::STATS_TAG));
    menu->buttonPressed(findButton(MenuScene::STATS_TAG));
    menu->buttonPressed(card(0));
    advance(0.1f);
    EXPECT_EQ(made, 1);
    ASSERT_NE(find("statScreen"), nullptr);
    ASSERT_NE(find("betScreen"), nullptr);
    pressBack();
    EXPECT_EQ(find("statScreen"), nullptr);
    EXPECT_NE(find("betScreen"), nullptr);
}

TEST_F(MenuSceneTest, CountdownFollowsTheClockWhenItJumps) {
    std::uint32_t now = 1'700'000'000;
    convert::set_clock([&now] { return now; });
    model::daily_reward streak;
    streak.reward_available = true;
    streak.claim_reward();
    const std::int64_t due = streak.get_next_two_reward_times().first;
    MenuScene* menu = openMenu();
    // The seconds the countdown shows; -1 without one.
    const auto seconds = [menu]() -> double {
        for (engine::Node* child : menu->getChildren()) {
            if (auto* bar = dynamic_cast<info_bar::TimeBar*>(child)) {
                EXPECT_TRUE(onScreen(bar));
                return bar->getSeconds();
            }
        }
        return -1;
    };
    EXPECT_NEAR(seconds(), due - now, 1.5);

    // Seconds pass as the clock does.
    now += 3;
    advance(3);
    EXPECT_NEAR(seconds(), due - now, 1.5);
    // The clock jumps an hour ahead (or the game slept in the background):
    // the countdown catches up within a second.
    now += 3600;
    advance(1.1f);
    EXPECT_NEAR(seconds(), due - now, 1.5);
    // Set back by two days: never more than one day to wait.
    now -= 2 * 86400;
    advance(1.1f);
    EXPECT_LE(seconds(), info_bar::TimeBar::kSecondsPerDay);
    convert::set_clock(nullptr);
}

}  // namespace
