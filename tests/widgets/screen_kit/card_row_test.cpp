// Where the market and the daily reward put their cards: one slot is 0.72 of
// the view's height, a short row is centred, a long one starts at the left.

#include "widgets/screen_kit/card_row.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
