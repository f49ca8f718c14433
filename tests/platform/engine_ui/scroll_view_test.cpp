#include "platform/engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"
#include "platform/engine/ui/button.h"
#include "ui_test_fixture.h"

namespace {

using namespace engine;
using engine_ui_test::UiTest;

class ScrollViewTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        view = ScrollView::create();
        view->setContentSize(Size(400, 200));
        view->setInnerContainerSize(Size(1200, 200));
        view->setPosition(100, 100);  // shows x 100..500, y 100..300
        view->setBounceEnabled(true);
        view->setScrollBarEnabled(false);
        scene->addChild(view);
    }

    float offset() const { return view->getInnerContainerPosition().x; }
    // Lets any glide or bounce run out.
    void settle() {
        for (int i = 0; i < 300 && view->isScrolling(); ++i) advance(Director::kFrameStep);
    }

    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, DragMovesTheContentWithTheFinger) {
    drag({400, 200}, {200, 200}, 10, false);
    EXPECT_FLOAT_EQ(offset(), -200);
    advance(0.3f);  // the finger rests before it lifts: no glide
    touch(TouchPhase::Ended, {200, 200});
    settle();
    EXPECT_FLOAT_EQ(offset(), -200);
    EXPECT_NEAR(view->getScrolledPercentHorizontal(), 25, 1e-3f);
    advance(Director::kFrameStep);
    // At rest the view asks for no frames, so the loop may sleep.
    EXPECT_LT(Director::getInstance().secondsUntilNextFrame(), 0);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndSlowsDown) {
    drag({450, 200}, {350, 200}, 4);  // 100 units in four frames: 1500 units a second
    const float released = offset();
    advance(Director::kFrameStep);
    const float firstStep = released - offset();
    advance(0.5f);
    const float before = offset();
    advance(Director::kFrameStep);
    const float laterStep = before - offset();
    EXPECT_GT(firstStep, 20);
    EXPECT_GT(laterStep, 0);
    EXPECT_LT(laterStep, firstStep / 3);  // the speed decays
    settle();
    EXPECT_FALSE(view->isScrolling());
    // About speed / decay (1500 / 3 = 500) further than the release point.
    EXPECT_NEAR(released - offset(), 500, 60);
}

TEST_F(ScrollViewTest, PastEitherEndItSpringsBack) {
    drag({200, 200}, {400, 200}, 10, false);  // pulling the left end to the right
    EXPECT_GT(offset(), 0);
    EXPECT_LT(offset(), 200);  // resisted
    advance(0.3f);
    touch(TouchPhase::Ended, {400, 200});
    settle();
    EXPECT_FLOAT_EQ(offset(), 0);

    view->jumpToPercentHorizontal(100);
    EXPECT_FLOAT_EQ(offset(), -800);
    drag({450, 200}, {150, 200}, 3);  // a hard flick past the right end
    EXPECT_LT(offset(), -800);
    settle();
    EXPECT_FLOAT_EQ(offset(), -800);
}

TEST_F(ScrollViewTest, WithoutBounceTheEndsAreWalls) {
    view->setBounceEnabled(false);
    drag({200, 200}, {400, 200}, 10);
    EXPECT_FLOAT_EQ(offset(), 0);
    drag({450, 200}, {150, 200}, 3);
    settle();
    EXPECT_GE(offset(), -800);
    EXPECT_LT(offset(), -300);
}

TEST_F(ScrollViewTest, AButtonThatLetsTouchesPassStillScrollsTheView) {
    auto* card = Button::create(picture("card.png", 100, 100));
    card->setSwallowTouches(false);
    card->setPosition(150, 100);  // on screen at x 200..300, y 150..250
    std::vector<Button::TouchEventType> events;
    int clicks = 0;
    card->addTouchEventListener([&](Button*, Button::TouchEventType t) { events.push_back(t); });
    card->addClickEventListener([&](Button*) { ++clicks; });
    view->getInnerContainer()->addChild(card);

    tap({250, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(offset(), 0);

    events.clear();
    drag({250, 200}, {230, 200}, 4);  // 20 units: past the threshold, and back on the card
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.back(), Button::TouchEventType::CANCELED);
    EXPECT_LT(offset(), 0);

    // A tiny wobble stays a tap.
    touch(TouchPhase::Began, {250, 200});
    touch(TouchPhase::Moved, {253, 201});
    touch(TouchPhase::Ended, {253, 201});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollViewTest, ADragFromACardScrollsWhetherOrNotTheCardSwallows) {
    for (const bool swallows : {true, false}) {
        SCOPED_TRACE(swallows ? "swallowing card" : "passing card");
        view->jumpToPercentHorizontal(0);
        auto* card = Button::create(picture("card.png", 100, 100));
        card->setSwallowTouches(swallows);
        card->setPosition(150, 100);  // on screen at x 200..300, y 150..250
        int clicks = 0;
        card->addClickEventListener([&](Button*) { ++clicks; });
        view->getInnerContainer()->addChild(card);

        drag({250, 200}, {210, 200}, 8);
        EXPECT_LT(offset(), 0);
        EXPECT_EQ(clicks, 0);
        settle();

        view->jumpToPercentHorizontal(0);
        tap({250, 200});
        EXPECT_EQ(clicks, 1);
        EXPECT_FLOAT_EQ(offset(), 0);
        card->removeFromParent();
    }
}

TEST_F(ScrollViewTest, TimedScrollsArriveOnTime) {
    view->scrollToPercentHorizontal(50, 1.0f, true);
    advance(0.5f);
    EXPECT_LT(offset(), -200);  // attenuated: more than half way at half time
    EXPECT_GT(offset(), -400);
    advance(0.55f);
    EXPECT_FLOAT_EQ(offset(), -400);
    EXPECT_FALSE(view->isScrolling());
    view->scrollToLeft(0, false);
    EXPECT_FLOAT_EQ(offset(), 0);
    view->scrollToOffset(-5000, 0.2f, false);  // beyond the right end: stops there
    advance(0.25f);
    EXPECT_FLOAT_EQ(offset(), -800);
    // A finger stops a timed scroll where it is.
    view->scrollToRight(1.0f, false);
    advance(0.25f);
    touch(TouchPhase::Began, {300, 200});
    const float caught = offset();
    advance(0.5f);
    EXPECT_FLOAT_EQ(offset(), caught);
    touch(TouchPhase::Ended, {300, 200});
}

TEST_F(ScrollViewTest, ContentIsClippedToTheViewAndSoAreItsTouches) {
    auto* far = Button::create(picture("far.png", 100, 100));
    far->setSwallowTouches(false);
    far->setPosition(500, 100);  // on screen at x 550..650: outside the view
    int clicks = 0;
    far->addClickEventListener([&](Button*) { ++clicks; });
    view->getInnerContainer()->addChild(far);
    advance(Director::kFrameStep);
    const engine::Texture* texture = TextureCache::getInstance().getTextureForKey("far.png").get();
    // Wholly cut away: not drawn at all.
    EXPECT_TRUE(backend.callsOf(texture).empty());
    tap({600, 200});
    EXPECT_EQ(clicks, 0);
    view->jumpToPercentHorizontal(25);  // brings it to x 350..450
    advance(Director::kFrameStep);
    const auto draws = backend.callsOf(texture);
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_TRUE(draws.front()->clip.has_value());
    EXPECT_EQ(draws.front()->clip->x, 100);
    EXPECT_EQ(draws.front()->clip->y, 240);  // pixels from the top
    EXPECT_EQ(draws.front()->clip->width, 400);
    EXPECT_EQ(draws.front()->clip->height, 200);
    tap({400, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheInnerContainerIsNeverNarrowerThanTheView) {
    view->setInnerContainerSize(Size(100, 50));
    EXPECT_EQ(view->getInnerContainerSize(), Size(400, 200));
    drag({300, 200}, {200, 200}, 5);
    settle();
    EXPECT_FLOAT_EQ(offset(), 0);
}

}  // namespace
