/*
 * Presses a button through simulated touches and checks its events, its clicks and the picture it
 * draws. The fixture puts one 100 x 40 button at (200, 100) in the scene and records touch events
 * and clicks separately, since a press can produce events without a click. The look is checked
 * from what the render backend was asked to draw, so a frame has to be advanced between a change
 * of state and a look at the picture. Other tests cover swallowing, rotation and scale, clipping,
 * sheet frames and a button removed by its own click.
 */
#include "platform/engine/ui/button.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/texture_cache.h"
#include "platform/engine/ui/clipping_rectangle_node.h"
#include "ui_test_fixture.h"

namespace {

using namespace engine;
using engine_ui_test::UiTest;
using Type = Button::TouchEventType;

class ButtonTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Three separate files of one size: the texture in a draw call tells the state, and the
        // touch area is the same in each.
        button = Button::create(picture("normal.png", 100, 40), picture("pressed.png", 100, 40),
                                picture("disabled.png", 100, 40));
        button->setPosition(200, 100);  // covers x 150..250, y 80..120
        button->addTouchEventListener([this](Button*, Type type) { events.push_back(type); });
        button->addClickEventListener([this](Button*) { ++clicks; });
        scene->addChild(button);
    }

    // The picture drawn for the button in the last frame.
    const Texture* shownPicture() {
        // Draw calls exist only once a frame has run, so each call of this helper also moves the
        // clock on by one step.
        advance(Director::kFrameStep);
        for (const char* name : {"normal.png", "pressed.png", "disabled.png"}) {
            const Texture* texture = TextureCache::getInstance().getTextureForKey(name).get();
            // Takes the first of the three that was drawn, in the order listed, and gives null if
            // none was.
            if (!backend.callsOf(texture).empty()) return texture;
        }
        return nullptr;
    }
    const Texture* texture(const char* name) {
        return TextureCache::getInstance().getTextureForKey(name).get();
    }

    // A plain pointer without a reference of its own; the scene keeps the button alive while it is
    // a child.
    Button* button = nullptr;
    std::vector<Type> events;
    int clicks = 0;
};

TEST_F(ButtonTest, ReleaseOnTheButtonIsAClick) {
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    touch(TouchPhase::Began, {160, 85});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(shownPicture(), texture("pressed.png"));
    // Still inside the button, near the opposite corner, so the press stays a press and the
    // release counts.
    touch(TouchPhase::Moved, {240, 115});
    touch(TouchPhase::Ended, {240, 115});
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::ENDED}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(shownPicture(), texture("normal.png"));
}

TEST_F(ButtonTest, ReleaseElsewhereIsNoClick) {
    touch(TouchPhase::Began, {200, 100});
    touch(TouchPhase::Moved, {300, 100});
    EXPECT_FALSE(button->isHighlighted());  // the finger left: the press look goes
    touch(TouchPhase::Moved, {210, 100});
    EXPECT_TRUE(button->isHighlighted());  // and comes back with it
    // The last move was back on the button, but the release is at x 300, past its edge at 250. The
    // point of the release decides, so this ends in CANCELED.
    touch(TouchPhase::Ended, {300, 100});
    EXPECT_EQ(events.back(), Type::CANCELED);
    EXPECT_EQ(clicks, 0);

    events.clear();
    tap({260, 100});  // outside: the button never hears it
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, ZoomsWhilePressedAndBack) {
    button->setPressedActionEnabled(true);
    button->setScale(2);  // the layout's own scale stays untouched
    touch(TouchPhase::Began, {200, 100});
    // Gives the zoom time to finish before the width is measured.
    advance(0.2f);
    EXPECT_FLOAT_EQ(button->getScale(), 2);
    // The press grows the picture by the zoom scale: the drawn quad is 10 % wider.
    EXPECT_NEAR(backend.drawnWidth(texture("pressed.png")), 220, 0.5f);
    touch(TouchPhase::Ended, {200, 100});
    advance(0.2f);
    // Back at the layout's size: 100 units wide at scale 2.
    EXPECT_NEAR(backend.drawnWidth(texture("normal.png")), 200, 0.5f);
}

TEST_F(ButtonTest, SwallowingDecidesWhetherNodesBelowHearTheTouch) {
    int heardBelow = 0;
    Node* below = Node::create();
    // Added after the button, but the order of -1 keeps it underneath, so the button gets the
    // touch first.
    scene->addChild(below, -1);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++heardBelow;
        // Counts the touch without claiming it, so the listener below never takes part in the rest
        // of the press.
        return false;
    };
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, below);

    tap({200, 100});
    EXPECT_EQ(heardBelow, 0);
    EXPECT_EQ(clicks, 1);
    button->setSwallowTouches(false);
    tap({200, 100});
    EXPECT_EQ(heardBelow, 1);
    EXPECT_EQ(clicks, 2);
}

// Two separate switches: setEnabled(false) changes the look and blocks touches, while
// setBright(false) changes only the look. The single click at the end comes from the button that
// is enabled but not bright.
TEST_F(ButtonTest, DisabledButtonsShowTheirPictureAndIgnoreTouches) {
    button->setEnabled(false);
    EXPECT_EQ(shownPicture(), texture("disabled.png"));
    tap({200, 100});
    EXPECT_TRUE(events.empty());
    button->setEnabled(true);
    button->setBright(false);  // dimmed look, still pressable
    EXPECT_EQ(shownPicture(), texture("disabled.png"));
    tap({200, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, MissingPicturesFallBackToTheNormalOne) {
    // Given only a normal picture, and placed far from the fixture's button so that the touch hits
    // just this one.
    auto* plain = Button::create("normal.png");
    plain->setPosition(600, 300);
    scene->addChild(plain);
    touch(TouchPhase::Began, {600, 300});
    EXPECT_TRUE(plain->isHighlighted());
    advance(Director::kFrameStep);
    // The untouched button and the pressed one both draw normal.png; a press without any picture
    // would leave one call.
    EXPECT_EQ(backend.callsOf(texture("normal.png")).size(), 2u);  // both buttons
    touch(TouchPhase::Ended, {600, 300});
}

TEST_F(ButtonTest, HitTestFollowsRotationAndScale) {
    button->setRotation(180);
    button->setScale(0.5f);  // now x 175..225, y 90..110
    tap({222, 108});
    EXPECT_EQ(clicks, 1);
    // Inside the unscaled button, which reaches x 250, but outside the halved one, so the count
    // must stay at 1.
    tap({230, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AClickMayRemoveTheButton) {
    button->addClickEventListener([](Button* b) { b->removeFromParent(); });
    tap({200, 100});
    // This has to be read before the next frame. After that the pointer may no longer be used,
    // which is why the last tap goes by position alone.
    EXPECT_EQ(button->getParent(), nullptr);  // still alive until the frame ends
    advance(Director::kFrameStep);
    tap({200, 100});  // nothing left to hear it
}

TEST_F(ButtonTest, ClippedAwayPartsTakeNoTouches) {
    auto* clip = ClippingRectangleNode::create(Rect(0, 0, 200, 540));
    // Holds the button while it has no parent; the reference is given back once the clip has taken
    // it.
    button->retain();
    button->removeFromParent();
    clip->addChild(button);
    button->release();
    scene->addChild(clip);
    // The clip ends at x 200, so of the button's 150..250 only the left half can be pressed.
    tap({230, 100});  // on the button, but outside the clip
    EXPECT_EQ(clicks, 0);
    tap({170, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PicturesMayComeFromASheet) {
    picture("sheet.png", 256, 128);
    textFile("sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>btn_up.png</key><dict>
      <key>frame</key><string>{{0,0},{120,60}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{120,60}</string></dict>
    <key>btn_down.png</key><dict>
      <key>frame</key><string>{{120,0},{120,60}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{120,60}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string><key>size</key><string>{256,128}</string></dict>
</dict></plist>)");
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist");
    auto* framed = Button::create("btn_up.png", "btn_down.png", "", TextureResType::PLIST);
    framed->setPosition(600, 300);
    scene->addChild(framed);
    // The size comes from the frame and not from the 256 x 128 page it lies on.
    EXPECT_EQ(framed->getContentSize(), Size(120, 60));
    touch(TouchPhase::Began, {600, 300});
    advance(Director::kFrameStep);
    const auto draws = backend.callsOf(texture("sheet.png"));
    ASSERT_EQ(draws.size(), 1u);
    // The pressed frame: the right half of the sheet's first row.
    EXPECT_NEAR(draws.front()->vertices.front().u, 120.0f / 256, 1e-4f);
    touch(TouchPhase::Ended, {600, 300});
}

TEST_F(ButtonTest, TitleSitsOnTheButton) {
    button->setTitleFontSize(20);
    button->setTitleText("PLAY");
    ASSERT_NE(button->getTitleLabel(), nullptr);
    EXPECT_EQ(button->getTitleText(), "PLAY");
    // The middle of the 100 x 40 button, in the button's own coordinates.
    EXPECT_EQ(button->getTitleLabel()->getPosition(), Vec2(50, 20));
    EXPECT_FLOAT_EQ(button->getTitleLabel()->getFontSize(), 20);
}

}  // namespace
