/*
 * Drives touches, keys and typed text through the event dispatcher and checks who hears them and
 * in what order. Most touch tests place named 100 x 100 targets whose listeners write to one
 * shared log, send touches by finger id, and compare the whole log, so a missing, extra or
 * misplaced call fails alike. Listeners are ordered by what is drawn on top, and a listener claims
 * a touch by returning true from its began handler; later phases go to claimers only. The
 * remaining tests send raw window pixels and key codes through PlatformInput to cover the
 * conversion to design coordinates and the choice between text field and key listeners.
 */
#include "platform/engine/touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_support.h"
#include "platform/engine/camera.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/layer.h"
#include "platform/engine/platform_input.h"
#include "platform/engine/scene.h"
#include "platform/engine/text_input.h"

namespace {

using namespace engine;

class Touches : public engine_testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = runSceneWithOrthoCamera();
    }

    // A 100 x 100 node at (x, y) whose listener logs under its name and
    // claims touches inside it.
    Node* addTarget(Node* parent, const std::string& name, float x, float y, bool swallow) {
        Node* node = Node::create();
        node->setName(name);
        node->setContentSize(Size(100, 100));
        // The position is the lower left corner of the box: a target at (50, 50) covers 50..150 on
        // both axes.
        node->setPosition(x, y);
        parent->addChild(node);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, node](Touch* t, Event*) {
            // The bounding box is in the parent's space, so the touch is converted with the parent
            // and not with the node itself.
            const bool inside = node->getBoundingBox().containsPoint(
                node->getParent()->convertToNodeSpace(t->getLocation()));
            if (inside) heard_.push_back(node->getName() + " began");
            return inside;
        };
        // Moves and ends are logged without a hit test, so the log shows whatever the dispatcher
        // delivers, even for a finger that has left the box.
        listener->onTouchMoved = [this, node](Touch*, Event*) {
            heard_.push_back(node->getName() + " moved");
        };
        listener->onTouchEnded = [this, node](Touch*, Event*) {
            heard_.push_back(node->getName() + " ended");
        };
        // Ties the listener's turn to the node's place in the drawing order, which is why the
        // tests can reorder hearing by changing z orders, cameras or parents.
        EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    // Both phases use finger 0 at one point with no frame between them, so a claim made by the
    // first is ended by the second before the next tap.
    void tap(Vec2 at) {
        auto& d = EventDispatcher::getInstance();
        d.dispatchTouch(TouchPhase::Began, 0, at);
        d.dispatchTouch(TouchPhase::Ended, 0, at);
    }

    Scene* scene_ = nullptr;
    // Filled by the handlers of all targets; a test that taps again clears it first, so that each
    // comparison covers one tap.
    std::vector<std::string> heard_;
};

// (75, 75) lies in both boxes, 0..100 and 50..150, so only the order and the swallowing decide who
// is heard. As the upper one swallows, the lower one hears neither the beginning nor the end.
TEST_F(Touches, TheNodeDrawnOnTopHearsFirstAndSwallows) {
    addTarget(scene_, "first", 0, 0, true);
    addTarget(scene_, "second", 50, 50, true);  // added later: drawn above
    tap(Vec2(75, 75));
    EXPECT_EQ(heard_, (std::vector<std::string>{"second began", "second ended"}));

    heard_.clear();
    scene_->getChildByName("first")->setLocalZOrder(5);
    tap(Vec2(75, 75));
    EXPECT_EQ(heard_, (std::vector<std::string>{"first began", "first ended"}));

    heard_.clear();
    scene_->getChildByName("second")->setGlobalZOrder(1);  // beats any local order
    tap(Vec2(75, 75));
    EXPECT_EQ(heard_, (std::vector<std::string>{"second began", "second ended"}));
}

// Three passes are in play: the default camera, the fixture's camera for mask 2 and the popup
// camera for mask 4. The pass is compared before the global order, so modal with order 0 beats
// checker with 1 and default with 5.
TEST_F(Touches, ALaterCameraPassHearsBeforeAHigherGlobalOrderOfAnEarlierOne) {
    Camera* popupCamera = Camera::createOrthographic(960, 540, 1, 1000);
    popupCamera->setCameraFlag(CameraFlag::USER2);
    popupCamera->setPosition3D(Vec3(0, 0, 300));
    scene_->addChild(popupCamera);
    Node* table = Node::create();
    table->setCameraMask(2);
    scene_->addChild(table);
    // The target sets no mask of its own. It counts as drawn with the table, or it would lose to
    // the default node's higher global order.
    addTarget(table, "checker", 0, 0, true)->setGlobalZOrder(1);
    Node* modal = addTarget(scene_, "modal", 0, 0, true);
    modal->setCameraMask(4);  // the popup camera draws it over the table
    Node* menu = addTarget(scene_, "default", 0, 0, true);
    menu->setGlobalZOrder(5);  // the default camera draws first, under the table
    tap(Vec2(10, 10));
    EXPECT_EQ(heard_, (std::vector<std::string>{"modal began", "modal ended"}));

    heard_.clear();
    // With the popup camera's only target gone, the next pass down decides: checker at 1 still
    // beats default at 5.
    modal->removeFromParent();
    tap(Vec2(10, 10));
    EXPECT_EQ(heard_, (std::vector<std::string>{"checker began", "checker ended"}));

    // A node no camera draws is not seen: it comes after all that are.
    heard_.clear();
    // None of the cameras here draws mask 8, so this node drops to the end of the order despite
    // its global order of 5.
    menu->setCameraMask(8);
    table->getChildByName("checker")->setVisible(false);
    // Does not swallow, so that the touch goes on and shows the place of the undrawn node behind
    // it.
    addTarget(table, "board", 0, 0, false);
    tap(Vec2(10, 10));
    EXPECT_EQ(heard_, (std::vector<std::string>{"board began", "default began", "board ended",
                                                "default ended"}));
}

// The exit target never sets a global order. It is heard before the checker's 1 only because the
// panel's 2 counts for its children too.
TEST_F(Touches, AButtonOnARaisedPanelHearsBeforeTheCheckerBelow) {
    addTarget(scene_, "checker", 0, 0, true)->setGlobalZOrder(1);
    Node* panel = Node::create();
    panel->setGlobalZOrder(2);
    scene_->addChild(panel);
    addTarget(panel, "exit", 0, 0, true);
    tap(Vec2(10, 10));
    EXPECT_EQ(heard_, (std::vector<std::string>{"exit began", "exit ended"}));
}

// Both targets claim the touch, so both get the end as well, again from the top down.
TEST_F(Touches, WithoutSwallowingTheTouchGoesOnDown) {
    addTarget(scene_, "below", 0, 0, true);
    addTarget(scene_, "above", 0, 0, false);
    tap(Vec2(10, 10));
    EXPECT_EQ(heard_, (std::vector<std::string>{"above began", "below began", "above ended",
                                                "below ended"}));
}

// The upper target covers 500..600 and refuses a touch at (10, 10). Its swallow flag has no effect
// on a touch it did not claim.
TEST_F(Touches, AnUnclaimedTouchReachesWhatLiesBelow) {
    addTarget(scene_, "below", 0, 0, true);
    addTarget(scene_, "above", 500, 500, true);
    tap(Vec2(10, 10));
    EXPECT_EQ(heard_, (std::vector<std::string>{"below began", "below ended"}));
}

TEST_F(Touches, HiddenPausedAndRemovedNodesHearNothing) {
    Node* layer = Node::create();
    scene_->addChild(layer);
    addTarget(layer, "inner", 0, 0, true);
    // Hiding the parent is enough: the inner target itself stays visible and running, yet must not
    // hear the tap.
    layer->setVisible(false);
    tap(Vec2(10, 10));
    layer->setVisible(true);
    layer->getChildByName("inner")->pause();
    tap(Vec2(10, 10));
    EXPECT_TRUE(heard_.empty());
    // Resumed first, so that only the removal can explain the silence after the last tap.
    layer->getChildByName("inner")->resume();
    layer->removeFromParent();
    tap(Vec2(10, 10));
    EXPECT_TRUE(heard_.empty());
}

// The claim is made once, at the beginning, and holds for that finger id. Finger 3 is followed to
// (400, 400), far outside the box, while finger 4 is ignored although it lies inside. The first
// end closes the claim, so the second finds no one.
TEST_F(Touches, MovesAndTheEndGoOnlyToTheClaimer) {
    addTarget(scene_, "a", 0, 0, true);
    auto& d = EventDispatcher::getInstance();
    d.dispatchTouch(TouchPhase::Began, 3, Vec2(10, 10));
    d.dispatchTouch(TouchPhase::Moved, 3, Vec2(400, 400));
    d.dispatchTouch(TouchPhase::Moved, 4, Vec2(10, 10));  // a finger nobody claimed
    d.dispatchTouch(TouchPhase::Ended, 3, Vec2(400, 400));
    d.dispatchTouch(TouchPhase::Ended, 3, Vec2(400, 400));  // a duplicate end
    EXPECT_EQ(heard_, (std::vector<std::string>{"a began", "a moved", "a ended"}));
}

// The closing listener sits on a child of the popup, so its handler takes away its own node and
// the claimed target's node in the middle of the delivery. The dispatcher must get through the
// rest of that touch with both out of the scene.
TEST_F(Touches, AListenerMayRemoveItsNodeWhileTheTouchIsDelivered) {
    Node* popup = addTarget(scene_, "popup", 0, 0, true);
    auto* closer = EventListenerTouchOneByOne::create();
    closer->setSwallowTouches(true);
    closer->onTouchBegan = [](Touch*, Event*) { return true; };
    closer->onTouchEnded = [popup](Touch*, Event*) { popup->removeFromParent(); };
    Node* on = Node::create();
    popup->addChild(on);
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(closer, on);
    tap(Vec2(10, 10));
    // Runs a frame after the removal, so that work put off until then also happens inside the
    // test.
    Director::getInstance().mainLoop(0);
    EXPECT_EQ(scene_->getChildByName("popup"), nullptr);
}

// The design area is 960 x 540 with y upwards, while window pixels count from the top left. At
// 1920 x 1080 the scale is 2, so pixel (0, 0) becomes (0, 540) and (960, 540) becomes (480, 270).
TEST_F(Touches, WindowPixelsBecomeDesignCoordinatesThroughTheNoBorderScale) {
    auto& director = Director::getInstance();
    director.setFrameSize(1920, 1080);
    std::vector<Vec2> seen;
    Node* anywhere = Node::create();
    scene_->addChild(anywhere);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        // Refusing the touch leaves finger 1 unclaimed, so the same id can begin three times
        // without an end.
        return false;
    };
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, anywhere);
    PlatformInput::touch(TouchPhase::Began, 1, 0, 0);
    PlatformInput::touch(TouchPhase::Began, 1, 960, 540);
    // A taller frame crops the top and the bottom of the design area.
    director.setFrameSize(1000, 1000);
    // The larger ratio wins, 1000 / 540 against 1000 / 960. That leaves 540 x 540 design units in
    // view, x from 210 to 750, so pixel 500 across is 210 + 500 * 0.54 = 480 and pixel 0 down is
    // the top, 540.
    PlatformInput::touch(TouchPhase::Began, 1, 500, 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Vec2(0, 540));
    EXPECT_EQ(seen[1], Vec2(480, 270));
    EXPECT_NEAR(seen[2].x, 480, 1e-3);
    EXPECT_NEAR(seen[2].y, 270 + 500 * 540.0f / 1000, 1e-3);
    EXPECT_EQ(director.getVisibleSize(), Size(540, 540));
    EXPECT_EQ(director.getVisibleOrigin(), Vec2(210, 0));
}

// Negative priorities are heard before the scene's listeners and positive ones after them. All
// three claim the touch, but the node's listener has no cancel handler, so only two cancel lines
// follow three began lines.
TEST_F(Touches, FixedPrioritiesFrameTheSceneAndCancelReachesTheClaimer) {
    addTarget(scene_, "node", 0, 0, false);
    auto fixed = [this](int priority, const std::string& name) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            heard_.push_back(name + " began");
            return true;
        };
        listener->onTouchCancelled = [this, name](Touch*, Event*) {
            heard_.push_back(name + " cancelled");
        };
        EventDispatcher::getInstance().addEventListenerWithFixedPriority(listener, priority);
    };
    fixed(5, "after");
    fixed(-5, "before");
    auto& d = EventDispatcher::getInstance();
    d.dispatchTouch(TouchPhase::Began, 0, Vec2(10, 10));
    d.dispatchTouch(TouchPhase::Cancelled, 0, Vec2(10, 10));
    EXPECT_EQ(heard_, (std::vector<std::string>{"before began", "node began", "after began",
                                                "before cancelled", "after cancelled"}));
}

// Key listeners follow the drawing order too. The popup was added last and stops the first release
// before it reaches the menu; once hidden it is skipped, and the second release gets through.
TEST_F(Touches, AKeyListenerMayKeepTheKeyFromThoseBehindIt) {
    std::vector<std::string> heard;
    auto listen = [&](Node* node, const std::string& name, bool stop) {
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [&heard, name, stop](KeyCode, Event* event) {
            heard.push_back(name);
            if (stop) event->stopPropagation();
        };
        EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(keys, node);
    };
    Node* menu = Node::create();
    Node* popup = Node::create();
    scene_->addChild(menu);
    scene_->addChild(popup);
    listen(menu, "menu", false);
    listen(popup, "popup", true);
    PlatformInput::key(KeyCode::Back, false);
    popup->setVisible(false);
    PlatformInput::key(KeyCode::Back, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"popup", "menu"}));
}

// Stands in for a text field: it collects the typed text and counts the editing keys passed on to
// it.
class Field : public TextInputDelegate {
  public:
    void insertText(const std::string& utf8) override { text += utf8; }
    void deleteBackward() override {
        // pop_back on an empty string is undefined, hence the test. It drops one byte, which is
        // one character for the plain ASCII typed here.
        if (!text.empty()) text.pop_back();
    }
    void editingKey(KeyCode) override { ++keys; }
    std::string text;
    int keys = 0;
};

TEST_F(Touches, BackspaceEditsAFieldAndIsTheBackKeyOtherwise) {
    int backs = 0;
    Node* screen = Node::create();
    scene_->addChild(screen);
    auto* keys = EventListenerKeyboard::create();
    // Adds one for a Back release and nothing for any other key.
    keys->onKeyReleased = [&](KeyCode code, Event*) { backs += code == KeyCode::Back; };
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(keys, screen);

    PlatformInput::key(KeyCode::Backspace, true);
    PlatformInput::key(KeyCode::Backspace, false);
    PlatformInput::key(KeyCode::Back, false);
    // One from the Backspace release, which arrives as Back while no field is attached, and one
    // from Back itself.
    EXPECT_EQ(backs, 2);

    Field field;
    TextInput::attach(&field);
    PlatformInput::text("ab");
    PlatformInput::key(KeyCode::Backspace, true);
    PlatformInput::key(KeyCode::Backspace, false);
    PlatformInput::key(KeyCode::Left, true);
    EXPECT_EQ(field.text, "a");
    // Only Left was counted: Backspace goes to deleteBackward and is not reported as an editing
    // key as well.
    EXPECT_EQ(field.keys, 1);
    PlatformInput::key(KeyCode::Back, false);  // Escape still leaves
    EXPECT_EQ(backs, 3);
    // The field is a local passed by address, so it has to be detached before it goes out of
    // scope. Text typed afterwards must not reach it.
    TextInput::detach(&field);
    PlatformInput::text("ignored");
    EXPECT_EQ(field.text, "a");
}

}  // namespace
