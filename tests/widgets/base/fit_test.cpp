/*
 * Checks the helpers that scale and place nodes, button titles and badge numbers, with sizes
 * chosen so that each result can be worked out by hand on a 960 x 540 screen. Scaling starts from
 * a node's unscaled content size, so one call does not build on the scale left by the last.
 * Placing takes fractions of an area, which is the parent's size, a given size or a rectangle with
 * its own origin.
 */
#include "widgets/fit.h"

#include <gtest/gtest.h>

#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "widgets/label_factory.h"
#include "widgets/titled_button.h"
#include "widgets/ui_utils.h"
#include "widgets/widget_fixture.h"

namespace {

using FitTest = widget_test::WidgetTest;

TEST_F(FitTest, ScalesToASideOrToCoverAnAreaAndLeavesNodesWithoutSizeAlone) {
    EXPECT_EQ(ui_utils::visible_size(), engine::Size(960, 540));
    EXPECT_FLOAT_EQ(ui_utils::visible_width(), 960);

    // Twice as wide as high, so the two axes give different ratios: covering 960 x 540 needs 960 /
    // 200 = 4.8 across and 540 / 100 = 5.4 up, and 5.4 wins.
    auto* node = engine::Node::create();
    node->setContentSize({200, 100});
    EXPECT_FLOAT_EQ(ui_utils::scale_to_width(node, 50), 0.25f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.25f);
    // 300 / 100 = 3, from the unscaled height; counted from the 25 that the call before left on
    // screen it would be 12.
    EXPECT_FLOAT_EQ(ui_utils::scale_to_height(node, 300), 3);
    EXPECT_EQ(ui_utils::scaled_size(node), engine::Size(600, 300));
    // A background covers the screen: the larger of the two ratios.
    EXPECT_FLOAT_EQ(ui_utils::scale_to_cover(node, {960, 540}), 5.4f);
    // Here each axis gets its own factor, 100 / 200 = 0.5 and 10 / 100 = 0.1, so the proportions
    // are not kept.
    ui_utils::scale_to_size(node, {100, 10});
    EXPECT_EQ(ui_utils::scaled_size(node), engine::Size(100, 10));

    // A size of zero gives no ratio to scale by, so the helpers answer 1 and leave the scale of 2
    // untouched. A null node is answered with 1 as well.
    auto* empty = engine::Node::create();
    empty->setScale(2);
    EXPECT_FLOAT_EQ(ui_utils::scale_to_width(empty, 50), 1);
    EXPECT_FLOAT_EQ(ui_utils::scale_to_cover(empty, {960, 540}), 1);
    ui_utils::scale_to_size(empty, {10, 10});
    EXPECT_FLOAT_EQ(empty->getScale(), 2);
    EXPECT_FLOAT_EQ(ui_utils::scale_to_height(nullptr, 5), 1);
}

TEST_F(FitTest, PlacesAnAnchorAtFractionsOfAnAreaOrOfTheParent) {
    auto* parent = engine::Node::create();
    parent->setContentSize({400, 200});
    auto* child = engine::Node::create();
    parent->addChild(child);
    // The child has to be in its parent first, because the parent's size is the area: 0.5 * 400 =
    // 200 and 1.0 * 200 = 200.
    ui_utils::place_in_parent(child, ui_utils::kAnchorMiddleTop, 0.5f, 1.0f);
    EXPECT_EQ(child->getAnchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_EQ(child->getPosition(), engine::Vec2(200, 200));
    // The area is now the one passed in, so 0.25 * 100 = 25 and 0.1 * 100 = 10; the parent's size
    // would give 100 and 20.
    ui_utils::place(child, ui_utils::kAnchorBottomLeft, 0.25f, 0.1f, {100, 100});
    EXPECT_EQ(child->getPosition(), engine::Vec2(25, 10));

    // Fractions of a screen's content rectangle count from its origin.
    const engine::Rect content(0, 85.7f, 960, 548.6f);
    const engine::Vec2 point = ui_utils::get_proportional_position(0.5f, 0.5f, content);
    EXPECT_FLOAT_EQ(point.x, 480);
    EXPECT_FLOAT_EQ(point.y, 85.7f + 274.3f);
}

TEST_F(FitTest, ATitledButtonHasOnePictureItsTitleLiftedAndZoomsOnPress) {
    // Registered before the button is made, which asks for the picture by name and takes its size
    // from it.
    frame("button_oyun1.png", 200, 80);
    auto* button = ui_utils::create_titled_button("button_oyun1.png", "PLAY", 24);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(200, 80));
    EXPECT_TRUE(button->isPressedActionEnabled());
    EXPECT_EQ(button->getTitleText(), "PLAY");
    ASSERT_NE(button->getTitleLabel(), nullptr);
    EXPECT_FLOAT_EQ(button->getTitleLabel()->getFontSize(), 24);
    // The middle of the button is (100, 40); the lift raises the title by a tenth of the height,
    // 8.
    EXPECT_EQ(button->getTitleLabel()->getPosition(), engine::Vec2(100, 48));

    // The double button's title also moves left by a tenth of the width.
    ui_utils::shift_title(button, -0.1f, ui_utils::kTitleLift);
    // 100 - 0.1 * 200 = 80, while the height is still 48: a shift counts from the button's middle
    // and not from the last place, or the two lifts would add up to 56.
    EXPECT_EQ(button->getTitleLabel()->getPosition(), engine::Vec2(80, 48));
    ui_utils::shift_title(ui_utils::create_picture_button("button_oyun1.png"), 0, 0.1f);
}

TEST_F(FitTest, ABadgeNumberFitsByHeightUntilItIsTooWide) {
    const engine::Size badge(100, 100);
    auto* narrow = ui_utils::create_label("7", 19);
    // The height asked for is 0.5 * 100 = 50, and one digit of that height stays within the width
    // limit of 0.61 * 100 = 61.
    ui_utils::fit_badge_text(narrow, badge, 0.61f, 0.61f, 0.5f);
    EXPECT_NEAR(ui_utils::scaled_size(narrow).height, 50, 1e-3);

    auto* wide = ui_utils::create_label("1234567", 19);
    ui_utils::fit_badge_text(wide, badge, 0.61f, 0.61f, 0.5f);
    // Seven digits at a height of 50 would be wider than 61, so the width decides and the text
    // ends up lower than 50.
    EXPECT_NEAR(ui_utils::scaled_size(wide).width, 61, 1e-3);
    EXPECT_EQ(ui_utils::create_regular_label("x", 10)->getFontFile(),
              ui_utils::getRegularFontFile());
}

}  // namespace
