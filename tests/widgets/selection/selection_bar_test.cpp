/*
 * Checks the selection bar through taps on its arrows, direct step calls and recorded draw calls.
 * Each test builds its bars with make(), which registers the pictures, fixes the sizes the
 * expectations rest on and wires onChange to the changes list; shown() then reads back which item
 * is visible. The last two tests turn to the camera the bar keeps for its items, first its masks
 * and position, then where a drawn frame puts the selected item.
 */
#include "widgets/selection/selection_bar.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "widgets/fit.h"
#include "widgets/widget_fixture.h"

namespace {

using Boards = info_bar::SelectionBar<engine::Sprite>;

class SelectionBarTest : public widget_test::WidgetTest {
  protected:
    Boards* make(int count, int selected) {
        // The pictures must be registered before the sprites and the bar ask for them by name. At
        // 200 x 200 the frame has its centre at (100, 100), which the layout test expects.
        frames({"ayarlar_item_bg.png", "button_sag_sol.png"}, 200, 200);
        frame("board.png", 50, 25);
        std::vector<engine::Sprite*> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(engine::Sprite::createWithSpriteFrameName("board.png"));
        }
        auto* bar = Boards::create("ayarlar_item_bg.png", "BOARD", selected, items, 0.6f, true);
        bar->setPosition(300, 200);
        // Bars made in the same test report to one list and the sender is dropped, so a test with
        // two bars must know which one it taps.
        bar->onChange = [this](Boards*, int index) { changes.push_back(index); };
        scene->addChild(bar);
        return bar;
    }

    // Gives -1 when no item is visible and -2 when more than one is, so a match with an index also
    // proves that the other items are hidden.
    static int shown(const Boards* bar) {
        int visible = -1;
        for (std::size_t i = 0; i < bar->getItems().size(); ++i) {
            if (!bar->getItems()[i]->isVisible()) continue;
            if (visible != -1) return -2;
            visible = static_cast<int>(i);
        }
        return visible;
    }

    std::vector<int> changes;
};

TEST_F(SelectionBarTest, ShowsTheSelectedItemAloneInItsFrame) {
    auto* bar = make(3, 1);
    // 0.3 and 0.2 of the 960 wide screen.
    EXPECT_EQ(bar->getContentSize(), engine::Size(288, 192));
    EXPECT_EQ(shown(bar), 1);
    EXPECT_TRUE(changes.empty());
    const engine::Sprite* frame = bar->getFrame();
    // The frame is half the bar wide; items 0.6 of the frame, centred on it.
    EXPECT_NEAR(ui_utils::scaled_size(frame).width, 144, 1e-3);
    const engine::Sprite* item = bar->getItems()[0];
    EXPECT_EQ(item->getParent(), frame);
    EXPECT_EQ(item->getPosition(), engine::Vec2(100, 100));
    // Measured in the frame's own 200 units, before the frame's scale: 0.6 * 200 = 120. On screen
    // that is 0.6 * 144 = 86.4.
    EXPECT_NEAR(ui_utils::scaled_size(item).width, 120, 1e-3);
    EXPECT_EQ(bar->getLeftArrow()->getRotation(), 180);
    EXPECT_EQ(bar->getRightArrow()->getRotation(), 0);
}

TEST_F(SelectionBarTest, TheArrowsStepThroughTheItemsAndWrapAround) {
    // Starting on the last of three items makes the first step right wrap: 2 to 0, then left back
    // to 2, then left to 1.
    auto* bar = make(3, 2);
    tapAt(centreOf(bar->getRightArrow()));
    EXPECT_EQ(bar->getSelected(), 0);
    EXPECT_EQ(shown(bar), 0);
    tapAt(centreOf(bar->getLeftArrow()));
    EXPECT_EQ(bar->getSelected(), 2);
    tapAt(centreOf(bar->getLeftArrow()));
    EXPECT_EQ(shown(bar), 1);
    EXPECT_EQ(changes, (std::vector<int>{0, 2, 1}));
}

// With a single item there is nothing to step to: its arrows are dimmed and
// a tap on them neither reports nor animates anything.
TEST_F(SelectionBarTest, TheArrowsOfASingleItemDoNothing) {
    auto* single = make(1, 0);
    for (engine::Button* arrow : {single->getLeftArrow(), single->getRightArrow()}) {
        EXPECT_FALSE(arrow->isEnabled());
        EXPECT_LT(arrow->getOpacity(), 255);
        tapAt(centreOf(arrow));
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(shown(single), 0);
    // This bar stands exactly over the single one, which is still in the scene, so one reported
    // change also shows that the dimmed arrow beneath stays silent.
    auto* pair = make(2, 0);
    EXPECT_TRUE(pair->getLeftArrow()->isEnabled());
    tapAt(centreOf(pair->getRightArrow()));
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(SelectionBarTest, AnEmptyListOrAStoredIndexOutOfRangeIsSafe) {
    auto* empty = make(0, 0);
    // With no items there is no index to step to; a plain remainder by the count would divide by
    // zero here.
    empty->showNext();
    empty->showPrevious();
    EXPECT_TRUE(changes.empty());

    auto* lost = make(3, -1);
    EXPECT_EQ(shown(lost), -1);
    lost->showNext();
    EXPECT_EQ(lost->getSelected(), 0);
    // 1000 - 1 = 999 is a multiple of 3, so wrapping gives 0. Clamping to the last item first
    // would give 1 instead.
    auto* far = make(3, 1000);
    far->showPrevious();
    EXPECT_EQ(far->getSelected(), 0);
}

TEST_F(SelectionBarTest, ItsItemsAreSeenByItsOwnCameraInFrontOfIt) {
    auto* bar = make(2, 0);
    const engine::Camera* camera = bar->getItemCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getType(), engine::Camera::Type::PERSPECTIVE);
    EXPECT_EQ(camera->getCameraFlagBits(), 4);
    // The middle of the 288 x 192 bar, 100 units in front of it.
    EXPECT_EQ(camera->getPosition3D(), engine::Vec3(144, 96, 100));
    // 5 is 4 | 1: the bar and its frame carry the item camera's bit and one more, while an item
    // carries 4 alone.
    EXPECT_EQ(bar->getCameraMask(), 5);
    EXPECT_EQ(bar->getFrame()->getCameraMask(), 5);
    EXPECT_EQ(bar->getItems()[1]->getCameraMask(), 4);
    const auto cameras = scene->getCameras();
    EXPECT_NE(std::find(cameras.begin(), cameras.end(), camera), cameras.end());
}

TEST_F(SelectionBarTest, TheSelectedItemIsDrawnCentredInTheFrameWhereverTheBarStands) {
    auto* bar = make(2, 1);
    bar->setScale(1.5f);
    bar->setPosition(100, 60);
    // The bar takes its place before it joins the screen.
    bar->removeFromParentAndCleanup(false);
    scene->addChild(bar);
    advance(engine::Director::kFrameStep);

    const engine::Camera* camera = bar->getItemCamera();
    engine::Rect viewport;
    ASSERT_TRUE(camera->viewportInDesign(viewport));
    EXPECT_EQ(viewport, engine::Rect(100, 60, 288 * 1.5f, 192 * 1.5f));

    const engine::Texture* board = bar->getItems()[1]->getSpriteFrame()->getTexture().get();
    const auto calls = backend.callsOf(board);
    // Both items share this texture, so a single call means that the hidden item is not drawn and
    // that no second camera draws the selected one again.
    ASSERT_EQ(calls.size(), 1u);
    // Where the screen's own camera would draw the frame's centre (y down).
    const engine::Vec2 frameCentre = centreOf(bar->getFrame());
    EXPECT_NEAR(calls[0]->centreX(), frameCentre.x, 0.5f);
    EXPECT_NEAR(calls[0]->centreY(), 540 - frameCentre.y, 0.5f);
    // 0.6 of the frame, which is half the bar wide.
    EXPECT_NEAR(backend.drawnWidth(board), 0.6f * 144 * 1.5f, 0.5f);
}

}  // namespace
