/*
 * Drives a slider with simulated touches and checks three results together: the percentage, the
 * change events and the drawn width of the fill. Touch positions map onto the 200-unit bar, so 2
 * units are one percent. Changes made by a finger are reported through the listener, while changes
 * made by setPercent() are not.
 */
#include "platform/engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"
#include "ui_test_fixture.h"

namespace {

using namespace engine;
using engine_ui_test::UiTest;

class SliderTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        slider = Slider::create(picture("bar.png", 200, 20), picture("knob.png", 30, 30));
        // The fill picture is half as wide as the bar, so the widths expected below show that it
        // is stretched to the bar: 200 at 100 percent, not 100.
        slider->loadProgressBarTexture(picture("fill.png", 100, 10));
        slider->setPosition(300, 200);  // the bar covers x 200..400, y 190..210
        slider->addEventListener([this](Slider* s, Slider::EventType type) {
            if (type == Slider::EventType::ON_PERCENTAGE_CHANGED)
                changes.push_back(s->getPercent());
        });
        scene->addChild(slider);
    }

    // The drawn width of the fill in the next frame.
    float fillWidth() {
        // The width is read from recorded draw calls, so a frame has to run after the change.
        advance(Director::kFrameStep);
        return backend.drawnWidth(TextureCache::getInstance().getTextureForKey("fill.png").get());
    }

    Slider* slider = nullptr;
    std::vector<int> changes;
};

TEST_F(SliderTest, TapOnTheBarJumpsThere) {
    // 50 units into a bar of 200 is 25 percent.
    tap({250, 200});
    EXPECT_EQ(slider->getPercent(), 25);
    EXPECT_EQ(changes, std::vector<int>{25});
    EXPECT_NEAR(fillWidth(), 50, 0.5f);
    tap({250, 200});  // the same value again is no change
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SliderTest, DraggingFollowsTheFingerAndStopsAtTheEnds) {
    // The press lands on 50 percent, then three moves of 20 units add 10 percent each. The finger
    // stays down for the moves below.
    drag({300, 200}, {360, 200}, 3, false);
    EXPECT_EQ(slider->getPercent(), 80);
    touch(TouchPhase::Moved, {900, 500});  // far off the bar: held at the end
    EXPECT_EQ(slider->getPercent(), 100);
    touch(TouchPhase::Moved, {0, 200});
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_FLOAT_EQ(fillWidth(), 0);
    touch(TouchPhase::Ended, {0, 200});
    // The press itself reports 50, and the release adds no further entry.
    EXPECT_EQ(changes, (std::vector<int>{50, 60, 70, 80, 100, 0}));
}

TEST_F(SliderTest, SettingThePercentMovesWithoutReporting) {
    slider->setPercent(150);
    EXPECT_EQ(slider->getPercent(), 100);
    EXPECT_NEAR(fillWidth(), 200, 0.5f);
    slider->setPercent(40);
    EXPECT_NEAR(fillWidth(), 80, 0.5f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, DisabledSliderAndTouchesBesideItChangeNothing) {
    // Fifty units above the bar's top edge at y 210.
    tap({300, 260});
    EXPECT_EQ(slider->getPercent(), 0);
    slider->setEnabled(false);
    // On an enabled slider this tap would set 50 percent.
    tap({300, 200});
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
