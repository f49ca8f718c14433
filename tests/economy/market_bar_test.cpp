/*
 * Checks the market card when it is locked, for sale and owned, by its look and by touch. card()
 * puts a card into the scene and records the ids that onSelect reports, so a test taps the tag
 * under the item and then reads the list. In these tests a tap is reported for the available item
 * that is not yet owned, and for neither of the other two states.
 */
#include "economy/market_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy_fixture.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/info_bar/it_component.h"

namespace {

using economy_test::EconomyTest;

class MarketBarTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The number in the picture's name matches the asset id 4 that card() gives its item.
        picture("tahta/tahta_market4.png", 200, 120);
    }

    MarketBar* card(int price, bool available, bool owned, int level = 10) {
        auto* made = MarketBar::create({model::KIND_BOARD, 4, price, level}, available, owned);
        EXPECT_NE(made, nullptr);
        made->setPosition({480, 270});
        made->onSelect = [this](model::market_object item) { selected.push_back(item.asset_id); };
        scene->addChild(made);
        advance(0);
        return made;
    }

    // The tag under the item: the card's last button.
    static engine::Button* tag_of(MarketBar* bar) {
        const auto buttons = all_of<engine::Button>(bar);
        return buttons.empty() ? nullptr : buttons.back();
    }

    std::vector<int> selected;
};

TEST_F(MarketBarTest, LockedItemIsTintedShowsItsLevelAndSellsNothing) {
    MarketBar* bar = card(900, false, false, 10);
    // Both sides are fractions of the screen's width, which keeps the card's proportions: 192 by
    // 254.4 at a width of 960.
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 0.2f * 960);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, 0.265f * 960);
    const engine::Node* object = bar->getChildByName("object");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getColor(), (engine::Color3B{120, 120, 120}));
    engine::Button* tag = tag_of(bar);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->getTitleText(), "10. Level");
    tapAt(centreOf(tag));
    EXPECT_TRUE(selected.empty());
}

TEST_F(MarketBarTest, PriceTagSellsTheItemAndAFreeOneSaysSo) {
    MarketBar* priced = card(1500, true, false);
    engine::Button* tag = tag_of(priced);
    ASSERT_NE(tag, nullptr);
    // The child named price changes its type with the price: an ITComponent for 1500, a plain
    // label for 0.
    EXPECT_NE(dynamic_cast<info_bar::ITComponent*>(tag->getChildByName("price")), nullptr);
    tapAt(centreOf(tag));
    EXPECT_EQ(selected, (std::vector<int>{4}));
    // Both cards stand at the same point, so the first is taken away before the second comes.
    priced->removeFromParent();

    MarketBar* free = card(0, true, false);
    const auto* label = dynamic_cast<const engine::Label*>(tag_of(free)->getChildByName("price"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), Localization::localize("FREE"));
    EXPECT_EQ(free->getChildByName("object")->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(MarketBarTest, OwnedItemIsSoldAndHasNothingToPress) {
    MarketBar* bar = card(1500, true, true);
    engine::Button* tag = tag_of(bar);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->getTitleText(), "SOLD");
    tapAt(centreOf(tag));
    EXPECT_TRUE(selected.empty());
}

}  // namespace
