/*
 * Builds the table of a finished round from pairs of scores, one value per player, and checks its
 * texts, their places and the continue button. The pairs come in a fixed order: round points, dice
 * total, doubles and overall score. Texts and button hang on one popup, so places are measured in
 * the popup's own space and its scale is needed to get sizes on the screen.
 */
#include "economy/round_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy_fixture.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/fit.h"

namespace {

using economy_test::EconomyTest;
using RoundTableTest = EconomyTest;

const std::vector<model::user_gen_info> kPlayers{{12, 2, "avatars/7.png", "Player"},
                                                 {37, 3, "avatars/7.png", "Agent_12"}};

RoundTable* table(std::vector<std::pair<int, int>> scores) {
    return RoundTable::create(std::move(scores), kPlayers);
}

// The popup picture every part of the table stands on.
engine::Node* popup_of(RoundTable* layer) {
    // Relies on the popup being the layer's first child; anything put in front of it would change
    // what the tests measure.
    return layer->getChildren().front();
}

TEST_F(RoundTableTest, RowsShowBothPlayersValuesAndTheOverallScoreStandsOut) {
    auto* layer = table({{2, 0}, {81, 64}, {1, 3}, {5, 2}});
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    advance(0);
    EXPECT_EQ(layer->getName(), "roundTable");
    engine::Node* popup = popup_of(layer);
    const float popupHeight = popup->getContentSize().height;
    EXPECT_FLOAT_EQ(ui_utils::scaled_size(popup).height,
                    0.7f * layer->getContentRect().size.height);

    ASSERT_NE(label_showing(popup, Localization::localize("EG_ROUND_OVER")), nullptr);
    for (const char* caption : {"EG_ROUND_SCORE", "EG_DICE_TOTAL", "EG_DOUBLES", "EG_OVERALL"}) {
        EXPECT_NE(label_showing(popup, Localization::localize(caption)), nullptr) << caption;
    }
    // These values occur once in the scores, so a search by text cannot hit another row. The 2 is
    // different: it stands in both the first and the last pair.
    for (const char* value : {"81", "64", "3"}) {
        const engine::Label* label = label_showing(popup, value);
        ASSERT_NE(label, nullptr) << value;
        EXPECT_NEAR(label->getBoundingBox().size.height, 0.075f * popupHeight, 0.01f) << value;
    }
    const engine::Label* overall = label_showing(popup, "5");
    ASSERT_NE(overall, nullptr);
    EXPECT_NEAR(overall->getBoundingBox().size.height, 0.1f * popupHeight, 0.01f);
    EXPECT_NEAR(overall->getPositionY(), 0.165f * popupHeight, 0.01f);
    EXPECT_NEAR(overall->getPositionX(), 0.565f * popup->getContentSize().width, 0.01f);
    EXPECT_NEAR(label_showing(popup, "2")->getPositionY(), 0.48f * popupHeight, 0.01f)
        << "the round's own points lead the table";
}

// Every text of the table reads on a phone: at least 0.04 of the screen's
// height on its line (about 12-pixel letters at 720 pixels high), and no
// caption runs off the popup's left side.
TEST_F(RoundTableTest, EveryTextIsLargeEnoughToRead) {
    auto* layer = table({{2, 0}, {81, 64}, {1, 3}, {5, 2}});
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    advance(0);
    engine::Node* popup = popup_of(layer);
    const float screenHeight = ui_utils::visible_size().height;
    int texts = 0;
    for (const engine::Node* child : popup->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (!label) continue;
        ++texts;
        // The label's box is in the popup's space, so the popup's scale brings it to screen size.
        // On a screen 720 high the limit is 0.04 x 720 = 28.8.
        const float shown = label->getBoundingBox().size.height * popup->getScale();
        EXPECT_GE(shown, 0.04f * screenHeight) << label->getString();
        // A text anchored at its right end grows to the left, so a long caption would cross the
        // popup's edge at 0.
        if (label->getAnchorPoint().x == 1) {
            EXPECT_GE(label->getBoundingBox().getMinX(), 0) << label->getString();
        }
    }
    EXPECT_EQ(texts, 13) << "the title, four captions and eight values";
}

TEST_F(RoundTableTest, MissingRowsReadZeroAndContinueReportsOnlyWhenAsked) {
    auto* layer = table({{3, 1}});
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    advance(0);
    // The pair handed over, 3 and 1, holds no zero, so all six come from the missing rows.
    EXPECT_EQ(count_showing(popup_of(layer), "0"), 6)
        << "three rows of two players that were not handed over";

    auto* button =
        dynamic_cast<engine::Button*>(popup_of(layer)->getChildByTag(RoundTable::kTagContinue));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), Localization::localize("CONTINUE"));
    // No handler is set yet, so this press must pass without calling one.
    tapAt(centreOf(button));

    std::vector<int> pressed;
    layer->onClick = [&pressed](engine::Button* b) { pressed.push_back(b->getTag()); };
    tapAt({5, 5});
    EXPECT_TRUE(pressed.empty()) << "a tap beside the button is only swallowed";
    tapAt(centreOf(button));
    EXPECT_EQ(pressed, (std::vector<int>{RoundTable::kTagContinue}));
}

}  // namespace
