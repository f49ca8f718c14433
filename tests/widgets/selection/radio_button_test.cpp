/*
 * Checks a row of items of which one is selected: their layout, their tints and how a tap moves
 * the selection. Each test builds a control through make, which also records every change
 * callback, and then taps at points worked out from the control or its items. The recorded pairs
 * hold the new index and the selection at that moment, which shows that the callback runs before
 * the selection changes.
 */
#include "widgets/selection/radio_button.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "widgets/widget_fixture.h"

namespace {

constexpr engine::Color3B kGrey{150, 150, 150};

class RadioButtonTest : public widget_test::WidgetTest {
  protected:
    info_bar::RadioButton* make(int count, int selected) {
        frame("speed.png", 100, 100);
        std::vector<engine::Sprite*> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(engine::Sprite::createWithSpriteFrameName("speed.png"));
        }
        auto* control = info_bar::RadioButton::create("SPEED", selected, items);
        control->setPosition(100, 100);
        control->onChange = [this](info_bar::RadioButton* from, int index) {
            // Reported before the selection moves.
            changes.emplace_back(index, from->getSelected());
        };
        scene->addChild(control);
        return control;
    }

    std::vector<std::pair<int, int>> changes;  // new index, selection when told
};

TEST_F(RadioButtonTest, ItemsSitInCellsAndOnlyTheSelectedOneIsWhite) {
    auto* control = make(3, 1);
    // Cells of 0.15 W = 144.
    EXPECT_EQ(control->getContentSize(), engine::Size(432, 192));
    const auto& items = control->getItems();
    ASSERT_EQ(items.size(), 3u);
    // The third cell is centred at 2.5 * 144 = 360, and half a cell up is 72.
    EXPECT_EQ(items[2]->getPosition(), engine::Vec2(360, 72));
    // The 100 pixel picture is scaled to 98% of its cell: 141.12 wide, a scale of 1.4112.
    EXPECT_FLOAT_EQ(items[0]->getScale(), 0.98f * 144 / 100);
    EXPECT_EQ(items[0]->getColor(), kGrey);
    EXPECT_EQ(items[1]->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(items[2]->getColor(), kGrey);
}

TEST_F(RadioButtonTest, ATapOnAnItemReportsItThenSelectsIt) {
    auto* control = make(3, 1);
    tapAt(centreOf(control->getItems()[2]));
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(control->getSelected(), 2);
    EXPECT_EQ(control->getItems()[1]->getColor(), kGrey);
    EXPECT_EQ(control->getItems()[2]->getColor(), engine::Color3B::WHITE);

    // Between two items, or on the title, nothing changes.
    tapAt(pointOf(control, 1.0f / 3, 72.0f / 192));
    // At y = 0.9 * 192 = 172.8 this is above the 144 high cells. The tap before it fell on x = 432
    // / 3 = 144, where two cells meet and the 98% items leave a gap.
    tapAt(pointOf(control, 0.5f, 0.9f));
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(control->getSelected(), 2);
}

TEST_F(RadioButtonTest, TheOnlyItemTappedIsReportedAgain) {
    auto* control = make(1, 0);
    tapAt(centreOf(control->getItems()[0]));
    tapAt(centreOf(control->getItems()[0]));
    // Tapping the item already selected still calls back, once per tap.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
}

TEST_F(RadioButtonTest, AnEmptyRowTakesNoTouch) {
    auto* control = make(0, 0);
    EXPECT_FLOAT_EQ(control->getContentSize().width, 0);
    tapAt({100, 100});
    EXPECT_TRUE(changes.empty());
}

}  // namespace
