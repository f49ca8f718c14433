/*
 * Checks the area a base layer reserves for its layout and how it shares touches with the screen
 * below. The layout area is tested as plain arithmetic on a table of sizes, without a scene. The
 * touch tests put a button in the scene first and a counting layer over it, then compare two
 * counters to see which of them got each tap. The layer takes touches only after addTouchHandler,
 * whose flag decides whether taps off the visible area count too.
 */
#include "widgets/tarn_base_layer.h"

#include <gtest/gtest.h>

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "widgets/widget_fixture.h"

namespace {

class CountingLayer : public TarnBaseLayer {
  public:
    static CountingLayer* create() {
        auto* layer = new CountingLayer();
        return engine::handOver(layer, layer->init());
    }
    void clicked() override { ++clicks; }
    int clicks = 0;
};

TEST(ContentRect, KeepsLayoutsInsideTheAspectBand) {
    struct Case {
        float w, h;
        engine::Rect rect;
    };
    // Wide sizes stay whole from 1.75 up and tall ones from 0.625 down; those between are cut to
    // one of the two. 960 x 720 (1.33) keeps its width and gets 960 / 1.75 = 548.6 of height,
    // while 600 x 800 (0.75) keeps its height and gets 800 * 0.625 = 500 of width, leaving 50 on
    // either side. The square goes with the tall ones.
    const Case cases[] = {
        {1170, 540, {0, 0, 1170, 540}},
        {960, 540, {0, 0, 960, 540}},
        {960, 720, {0, (720 - 960 / 1.75f) / 2, 960, 960 / 1.75f}},
        {600, 600, {(600 - 375) / 2.0f, 0, 375, 600}},
        {600, 800, {50, 0, 500, 800}},
        {540, 960, {0, 0, 540, 960}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const engine::Rect rect = TarnBaseLayer::contentRectFor({c.w, c.h});
        EXPECT_FLOAT_EQ(rect.origin.x, c.rect.origin.x);
        EXPECT_FLOAT_EQ(rect.origin.y, c.rect.origin.y);
        EXPECT_FLOAT_EQ(rect.size.width, c.rect.size.width);
        EXPECT_FLOAT_EQ(rect.size.height, c.rect.size.height);
    }
    const engine::Rect tall = TarnBaseLayer::contentRectFor({960, 720});
    EXPECT_NEAR(tall.origin.y, 85.7f, 0.05f);
    EXPECT_NEAR(tall.size.height, 548.6f, 0.05f);
}

class TarnBaseLayerTest : public widget_test::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        frame("button.png", 100, 50);
        button = engine::Button::create("button.png", "", "", engine::TextureResType::PLIST);
        button->setPosition(480, 270);
        button->addClickEventListener([this](engine::Button*) { ++buttonClicks; });
        scene->addChild(button);
    }

    engine::Button* button = nullptr;
    int buttonClicks = 0;
};

TEST_F(TarnBaseLayerTest, IsATransparentLayerWithItsContentRectAndNoTouchCapture) {
    auto* layer = CountingLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getColor(), (engine::Color3B{10, 10, 10}));
    EXPECT_EQ(layer->getContentRect(), engine::Rect(0, 0, 960, 540));
    scene->addChild(layer);
    tapAt({480, 270});
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(layer->clicks, 0);
}

TEST_F(TarnBaseLayerTest, APopupTakesEveryTouchFromTheScreenBelowIt) {
    auto* popup = CountingLayer::create();
    popup->addTouchHandler(true);
    scene->addChild(popup);
    tapAt({480, 270});
    // This point lies left of and above the 960 x 540 area, yet the popup must count it.
    tapAt({-50, 600});
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(popup->clicks, 2);

    // Gone, the screen below hears again.
    popup->removeFromParent();
    tapAt({480, 270});
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(TarnBaseLayerTest, WithoutClaimingOutsideOnlyTouchesOnTheVisibleAreaAreTaken) {
    auto* statistics = CountingLayer::create();
    statistics->addTouchHandler(false);
    scene->addChild(statistics);
    tapAt({480, 270});
    EXPECT_EQ(statistics->clicks, 1);
    // 40 units past the right edge, so the count stays at 1.
    tapAt({1000, 270});
    EXPECT_EQ(statistics->clicks, 1);
    EXPECT_EQ(buttonClicks, 0);
}

}  // namespace
