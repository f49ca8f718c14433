// The market played by touch: buying with enough and with too few credits,
// a free item, a locked one, the tabs, and the ways back to the menu.

#include "economy/market/market_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "economy/market/buy_item_popup.h"
#include "economy/market_bar.h"
#include "economy/screen_parts/economy_links.h"
#include "economy_screens/screens_fixture.h"
#include "model/market_objects.h"
#include "model/user_assets.h"
#include "model/user_info.h"
#include "navigation/scene_factory.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/scroll_view.h"
#include "services/localization.h"
#include "services/tpm.h"
#include "shell/no_money_popup.h"
#include "support/documents.h"
#include "support/node_path.h"
#include "widgets/info_bar/chip_bar.h"

namespace {

using economy_screens_test::ScreensTest;

class MarketTest : public ScreensTest {
  protected:
    MarketScene& open(unsigned int tab = 0) {
        stage.run(MarketScene::createScene(tab));
        stage.advance(1.2f);
        return market();
    }
    MarketScene& market() const { return the<MarketScene>("marketScene"); }

    // The card of the item on the current page; the test stops without it.
    MarketBar& card(int type, int id) const {
        for (MarketBar* bar : all<MarketBar>(market().currentPage())) {
            if (bar->getItem().type == type && bar->getItem().asset_id == id) return *bar;
        }
        throw std::runtime_error("no card of " + std::to_string(type) + " " + std::to_string(id));
    }
    // The card's tag: the button under the item.
    static engine::Button& tagOf(MarketBar& bar) {
        const auto buttons = all<engine::Button>(&bar);
        if (buttons.empty()) throw std::runtime_error("a card without a tag");
        return *buttons.back();
    }
    // Drags the row until the whole card is on the screen.
    void bringIntoView(MarketBar& bar) {
        for (int tries = 0; tries < 10; ++tries) {
            const float x = stage.screenPointOf(&bar).x;
            if (x > 40 && x < 920) return;
            const float y = stage.screenPointOf(&bar).y;
            const float by = std::clamp(480 - x, -300.0f, 300.0f);
            // The finger rests before it lifts, so the row does not glide on.
            stage.drag({480, y}, {480 + by, y}, 6, false);
            stage.advance(0.3f);
            stage.touch(engine::TouchPhase::Ended, {480 + by, y});
            stage.advance(1);
        }
        ADD_FAILURE() << "the card never came into view: " << stage.screenPointOf(&bar).x;
    }
    void pressPrice(int type, int id) {
        MarketBar& bar = card(type, id);
        bringIntoView(bar);
        stage.tap(&tagOf(bar));
        stage.frame();
    }
    engine::Node* popup() const {
        return stage.find("marketScene/" + std::string(MarketScene::kPopupName));
    }
};

TEST_F(MarketTest, APurchaseWithEnoughCreditsChargesOnceAndShowsSold) {
    player(20, 20000);
    open();
    const int clicksBefore = audio.clicks;
    pressPrice(model::KIND_DICE, 7);
    ASSERT_NE(dynamic_cast<BuyItemPopup*>(popup()), nullptr);
    EXPECT_FALSE(market().currentPage()->isVisible());
    // The price and the balance in exact numbers, not as "12.0k" and "20.0k".
    EXPECT_NE(labelShowing(popup(), Localization::localize("ASK_BUY", "12000") + "\n" +
                                        Localization::localize("YOUR_CREDITS", "20000")),
              nullptr);

    stage.tap(testing_support::findNode(popup(), BuyItemPopup::kBuyName));
    stage.frame();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(model::user_info().credits, 8000u);
    EXPECT_TRUE(model::user_assets().object_purchased(model::KIND_DICE, 7));
    EXPECT_EQ(the<info_bar::ChipBar>("marketScene/chipBar").getCredits(), 8000u);
    ASSERT_TRUE(market().currentPage()->isVisible());
    MarketBar& bought = card(model::KIND_DICE, 7);
    EXPECT_TRUE(bought.isOwned());
    EXPECT_EQ(tagOf(bought).getTitleText(), "SOLD");
    const auto purchases = analytics("logItemPurchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_NE(purchases[0].find("[1007]"), std::string::npos) << purchases[0];
    EXPECT_EQ(analytics("logSink").size(), 1u);
    // The price and the answer both clicked.
    EXPECT_GE(audio.clicks - clicksBefore, 2);

    // A sold card has nothing to press.
    stage.tap(&tagOf(bought));
    stage.frame();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(model::user_info().credits, 8000u);
}

TEST_F(MarketTest, TooFewCreditsShowTheNoticeAndChargeNothing) {
    player(20, 1000);
    open(1);
    pressPrice(model::KIND_CHECKER, 5);
    ASSERT_NE(dynamic_cast<NoMoneyPopup*>(popup()), nullptr);
    stage.tap(testing_support::findNode(popup(), "#" + std::to_string(NoMoneyPopup::kOkayTag)));
    stage.frame();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(market().getCurrentTab(), 1u);
    EXPECT_TRUE(market().currentPage()->isVisible());
    EXPECT_EQ(model::user_info().credits, 1000u);
    EXPECT_FALSE(model::user_assets().object_purchased(model::KIND_CHECKER, 5));

    // "MARKET" leads to the first tab.
    pressPrice(model::KIND_CHECKER, 5);
    stage.tap(testing_support::findNode(popup(), "#" + std::to_string(NoMoneyPopup::kMarketTag)));
    stage.frame();
    EXPECT_EQ(market().getCurrentTab(), 0u);
    EXPECT_TRUE(market().currentPage()->isVisible());
    EXPECT_FALSE(stage.node("marketScene/page_1")->isVisible());
    EXPECT_EQ(model::user_info().credits, 1000u);
}

// Without the notice linked in (an app that forgot it), the page comes back
// rather than leaving the player before an empty panel.
TEST_F(MarketTest, TooFewCreditsWithoutTheNoticeLeaveThePageShown) {
    EconomyLinks::installed().noMoneyPopup.set(nullptr);
    player(20, 1000);
    open(1);
    pressPrice(model::KIND_CHECKER, 5);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(market().currentPage()->isVisible());
    EXPECT_EQ(model::user_info().credits, 1000u);
    pressPrice(model::KIND_CHECKER, 1);
    EXPECT_NE(dynamic_cast<BuyItemPopup*>(popup()), nullptr);
}

TEST_F(MarketTest, CancelChangesNothingAndAPurchaseIsCheckedAgainWhenConfirmed) {
    player(20, 5000);
    open(2);
    pressPrice(model::KIND_BOARD, 3);
    stage.tap(testing_support::findNode(popup(), BuyItemPopup::kCancelName));
    stage.frame();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(market().currentPage()->isVisible());
    EXPECT_EQ(model::user_info().credits, 5000u);
    EXPECT_FALSE(model::user_assets().object_purchased(model::KIND_BOARD, 3));

    // The board arrives (a gift) while the question is open: confirming it
    // charges nothing.
    pressPrice(model::KIND_BOARD, 3);
    model::user_assets gifts;
    gifts.purchase_object(model::KIND_BOARD, 3);
    stage.tap(testing_support::findNode(popup(), BuyItemPopup::kBuyName));
    stage.frame();
    EXPECT_EQ(model::user_info().credits, 5000u);
    EXPECT_EQ(model::user_assets().board_ids, (std::vector<int>{1, 3}));
    EXPECT_TRUE(card(model::KIND_BOARD, 3).isOwned());

    // Credits spent elsewhere while the question is open: the notice instead.
    pressPrice(model::KIND_BOARD, 4);
    player(20, 1000);
    stage.tap(testing_support::findNode(popup(), BuyItemPopup::kBuyName));
    stage.frame();
    EXPECT_NE(dynamic_cast<NoMoneyPopup*>(popup()), nullptr);
    EXPECT_EQ(model::user_info().credits, 1000u);
    EXPECT_FALSE(model::user_assets().object_purchased(model::KIND_BOARD, 4));
}

// The starting items are free: a player whose owned list lost them (an empty
// or damaged list) can take them again at no cost.
TEST_F(MarketTest, AFreeItemCostsNothingAndBecomesOwned) {
    player(1, 1000);
    testing_support::store(
        "user_assets.json",
        R"({"dice_ids":[],"checker_ids":[11],"avatar_ids":[0],"board_ids":[1]})");
    open();
    MarketBar& free = card(model::KIND_DICE, 0);
    EXPECT_FALSE(free.isOwned());
    EXPECT_NE(labelShowing(&free, Localization::localize("FREE")), nullptr);
    pressPrice(model::KIND_DICE, 0);
    stage.tap(testing_support::findNode(popup(), BuyItemPopup::kBuyName));
    stage.frame();
    EXPECT_EQ(model::user_info().credits, 1000u);
    EXPECT_EQ(model::user_assets().dice_ids, (std::vector<int>{0}));
    EXPECT_EQ(tagOf(card(model::KIND_DICE, 0)).getTitleText(), "SOLD");
}

TEST_F(MarketTest, AnItemAboveThePlayersLevelIsLockedAndSellsNothing) {
    player(9, 50000);
    open();
    MarketBar& locked = card(model::KIND_DICE, 5);
    EXPECT_FALSE(locked.isAvailable());
    EXPECT_EQ(tagOf(locked).getTitleText(), "12. Level");
    EXPECT_TRUE(card(model::KIND_DICE, 4).isAvailable());
    bringIntoView(locked);
    stage.tap(&tagOf(locked));
    stage.frame();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(model::user_info().credits, 50000u);
    // Opening the market recorded the check at the player's level.
    EXPECT_EQ(model::market_objects().last_checked_level, 9);
}

// The row scrolls inside the panel's frame, not out to the screen's edges,
// and a die (a mesh, drawn centred on its node's origin) stands in the
// middle of its card.
TEST_F(MarketTest, TheRowStaysInsideThePanelAndADieStandsInItsCardsMiddle) {
    player(5, 1000);
    MarketScene& scene = open(0);
    const engine::Rect panel = scene.getChildByName("mbg")->getBoundingBox();
    const engine::Rect page = scene.currentPage()->getBoundingBox();
    EXPECT_GT(page.getMinX(), panel.getMinX());
    EXPECT_LT(page.getMaxX(), panel.getMaxX());

    MarketBar& bar = card(model::KIND_DICE, 2);
    const engine::Node* die = bar.getChildByName("object");
    ASSERT_NE(die, nullptr);
    const engine::Size size = bar.getContentSize();
    const engine::Vec2 drawnAt = die->convertToWorldSpace(engine::Vec2());
    const engine::Vec2 middle = bar.convertToWorldSpace({0.5f * size.width, 0.62f * size.height});
    EXPECT_NEAR(drawnAt.x, middle.x, 0.5f);
    EXPECT_NEAR(drawnAt.y, middle.y, 0.5f);
}

TEST_F(MarketTest, TabsShowTheirOwnPagesBuiltOnce) {
    player(5, 1000);
    MarketScene& scene = open(7);
    EXPECT_EQ(scene.getCurrentTab(), 0u);
    engine::ScrollView* dice = scene.currentPage();
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(all<MarketBar>(dice).size(), 14u);

    stage.tap("marketScene/tab_2/#2");
    stage.frame();
    EXPECT_EQ(scene.getCurrentTab(), 2u);
    EXPECT_FALSE(dice->isVisible());
    EXPECT_EQ(all<MarketBar>(scene.currentPage()).size(), 12u);
    EXPECT_TRUE(card(model::KIND_BOARD, 1).isOwned());

    stage.tap("marketScene/tab_0/#0");
    stage.frame();
    EXPECT_EQ(scene.currentPage(), dice);
    EXPECT_TRUE(dice->isVisible());
    EXPECT_FALSE(stage.node("marketScene/page_2")->isVisible());
}

// Once the awning has risen and the dice have landed, nothing runs until the
// player touches the screen.
TEST_F(MarketTest, ASettledMarketWaitsForInput) {
    player(20, 1000);
    open();
    stage.advance(3);
    EXPECT_LT(engine::Director::getInstance().secondsUntilNextFrame(), 0);
}

// The menu and the other screens reach the economy's scenes through the
// factory, as the app registers them.
TEST_F(MarketTest, TheFactoryOpensTheMarketAtTheTabAskedForAndTheDailyReward) {
    player(1, 1000);
    auto& factory = navigation::SceneFactory::getInstance();
    stage.run(factory.create(navigation::Destination::MARKET, 2));
    EXPECT_EQ(market().getCurrentTab(), 2u);
    ASSERT_TRUE(factory.replaceScene(navigation::Destination::MARKET, -1));
    stage.frame();
    EXPECT_EQ(market().getCurrentTab(), 0u);
    ASSERT_TRUE(factory.replaceScene(navigation::Destination::DAILY_REWARD));
    stage.frame();
    EXPECT_NE(stage.find("dailyRewardScene"), nullptr);
}

TEST_F(MarketTest, TheBackKeyAndTheBackButtonReturnToTheMenu) {
    player(1, 1000);
    open();
    stage.pressBack();
    stage.frame();
    EXPECT_TRUE(atMenu());

    open();
    const int clicksBefore = audio.clicks;
    stage.tap("marketScene/#15");
    stage.frame();
    EXPECT_TRUE(atMenu());
    EXPECT_EQ(audio.clicks - clicksBefore, 1);
}

// The "+" beside the credits plays a rewarded video for credits; dimmed
// while no video is ready, it does nothing.
TEST_F(MarketTest, ThePlusBesideTheCreditsPlaysAVideoForCredits) {
    player(3, 1000);
    open();
    auto& chips = the<info_bar::ChipBar>("marketScene/chipBar");
    auto* plus = dynamic_cast<engine::Button*>(stage.find("marketScene/chipBar/#2"));
    ASSERT_NE(plus, nullptr);
    // The first video loads a few seconds after the start.
    ASSERT_FALSE(tpm::isRewardedAvailable());
    EXPECT_FALSE(chips.isBuyAvailable());
    stage.tapAt(stage.screenPointOf(plus));
    stage.frame();
    EXPECT_EQ(model::user_info().credits, 1000u);
    ASSERT_TRUE(stage.advanceUntil([] { return tpm::isRewardedAvailable(); }, 30));
    stage.frame();
    EXPECT_TRUE(chips.isBuyAvailable());
    stage.tap(plus);
    ASSERT_TRUE(stage.advanceUntil([] { return model::user_info().credits != 1000; }, 60));
    EXPECT_EQ(model::user_info().credits, 1000u + MarketScene::kVideoCredits);
    EXPECT_EQ(chips.getCredits(), 1000u + MarketScene::kVideoCredits);
    EXPECT_EQ(analytics("logSource").size(), 1u);
}

}  // namespace
