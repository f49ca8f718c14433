// The column beside the board: the bet plate whole on the screen with a
// caption large enough to read, and the options panel's tab clear of the
// score plates.

#include "match/panels/in_game_options_menu.h"
#include "match_scene_fixture.h"
#include "platform/engine/director.h"
#include "platform/engine/ui/button.h"
#include "widgets/info_bar/bet_bar.h"

namespace {

// A bounding box is given in the parent's space, so both corners are converted through the parent
// and the size is taken from their difference. Any scaling further up is thus included. The node
// must have a parent.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Rect local = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    const engine::Vec2 low = parent->convertToWorldSpace(local.origin);
    const engine::Vec2 high = parent->convertToWorldSpace({local.getMaxX(), local.getMaxY()});
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}

// The comparisons are strict, so boxes that merely touch do not overlap: spans 0 to 10 and 10 to
// 20 are apart.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

using SideColumn = MatchSceneTest;

TEST_F(SideColumn, TheBetPlateShowsWholeAndTheTabLeavesTheScoresFree) {
    settings(3, true, false);
    ASSERT_NE(start(), nullptr);
    advance(1.0f);
    const auto& director = engine::Director::getInstance();
    const engine::Rect visible(director.getVisibleOrigin(), director.getVisibleSize());

    const info_bar::BetBar* bet = nullptr;
    for (const engine::Node* child : match()->getChildren()) {
        // Found by type among the layer's direct children; a plate nested deeper would not be
        // seen.
        if (auto* found = dynamic_cast<const info_bar::BetBar*>(child)) bet = found;
    }
    ASSERT_NE(bet, nullptr);
    for (const engine::Node* part : bet->getChildren()) {
        const engine::Rect box = worldBox(part);
        // Half a unit of slack absorbs rounding. Each part is held to the left and top edges of
        // the visible area.
        EXPECT_GE(box.getMinX(), visible.getMinX() - 0.5f);
        EXPECT_LE(box.getMaxY(), visible.getMaxY() + 0.5f);
    }
    const engine::Node* caption = bet->getChildByName(info_bar::BetBar::kCaptionName);
    ASSERT_NE(caption, nullptr);
    // At least 4 percent of the visible height, which makes 21.6 units on a height of 540.
    EXPECT_GE(worldBox(caption).size.height, 0.04f * visible.size.height);

    const auto* panel = dynamic_cast<const InGameOptionsMenu*>(
        find(std::string("gameScene/") + InGameOptionsMenu::NAME));
    ASSERT_NE(panel, nullptr);
    const engine::Node* score = find("gameScene/scoreBar");
    ASSERT_NE(score, nullptr);
    EXPECT_FALSE(overlaps(worldBox(panel->getHandle()), worldBox(score)));
    EXPECT_GE(worldBox(panel->getHandle()).getMinX(), visible.getMinX() - 0.5f);
}

}  // namespace
