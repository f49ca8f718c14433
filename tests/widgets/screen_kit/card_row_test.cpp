// Where the market and the daily reward put their cards: one slot is 0.72 of
// the view's height, a short row is centred, a long one starts at the left.

#include "widgets/screen_kit/card_row.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/scroll_view.h"
#include "widgets/widget_fixture.h"

namespace {

TEST(CardRow, CentresFollowTheSlotsOfTheRow) {
    // A 1000 x 250 view: one slot is 180 wide, 0.18 of the width.
    const struct {
        int count;
        std::vector<float> expected;
    } cases[] = {
        {0, {}},
        {1, {0.5f}},
        {2, {0.41f, 0.59f}},
        {3, {0.32f, 0.5f, 0.68f}},
        // Wider than the view: the row starts at its left edge.
        {7, {0.09f, 0.27f, 0.45f, 0.63f, 0.81f, 0.99f, 1.17f}},
        {8, {0.09f, 0.27f, 0.45f, 0.63f, 0.81f, 0.99f, 1.17f, 1.35f}},
    };
    for (const auto& row : cases) {
        const std::vector<float> xs = card_row::centres(row.count, 1000, 250);
        ASSERT_EQ(xs.size(), row.expected.size()) << row.count;
        for (std::size_t k = 0; k < xs.size(); ++k) {
            EXPECT_NEAR(xs[k], row.expected[k], 1e-5f) << row.count << " cards, card " << k;
        }
    }
}

TEST(CardRow, AViewWithoutWidthHoldsNoRow) {
    EXPECT_TRUE(card_row::centres(3, 0, 250).empty());
    EXPECT_TRUE(card_row::centres(-2, 1000, 250).empty());
}

using CardRowView = widget_test::WidgetTest;

// The screens keep the cards they hand to the row: every card must join the
// view, even where the view has no room to place them (a missing panel
// picture leaves it without width).
TEST_F(CardRowView, EveryCardJoinsTheViewWithOrWithoutWidth) {
    for (const float width : {1000.0f, 0.0f}) {
        engine::ScrollView* view = card_row::create_view(engine::Size(width, 250));
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        std::vector<engine::Node*> cards;
        for (int k = 0; k < 3; ++k) {
            auto* card = engine::Node::create();
            card->setContentSize(engine::Size(100, 150));
            cards.push_back(card);
        }
        card_row::fill(view, cards, 0.8f, false);
        for (const engine::Node* card : cards) {
            EXPECT_EQ(card->getParent(), view->getInnerContainer()) << "view width " << width;
        }
    }
}

}  // namespace
