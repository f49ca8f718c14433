#include "widgets/selection/switch_button.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "widgets/widget_fixture.h"

namespace {

class SwitchButtonTest : public widget_test::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        frames({"button_on_off_bg.png", "button_on_off.png"});
        control = info_bar::SwitchButton::create("SOUND", true, "ON", "OFF");
        ASSERT_NE(control, nullptr);
        control->setPosition(300, 200);
        control->onChange = [this](info_bar::SwitchButton* from, bool on) {
            changes.emplace_back(from, on);
        };
        scene->addChild(control);
    }

    info_bar::SwitchButton* control = nullptr;
    std::vector<std::pair<info_bar::SwitchButton*, bool>> changes;
};

// The title reads where the control is shown small: it stands just above
// the track, a good share of the control's height, and a long one is kept
// narrow enough not to reach a neighbouring control's.
TEST_F(SwitchButtonTest, TheTitleStandsAboveTheTrackLargeButNoWiderThanTheControl) {
    for (const char* title : {"SOUND", "a title far longer than any control is wide"}) {
        auto* titled = info_bar::SwitchButton::create(title, true, "ON", "OFF");
        ASSERT_NE(titled, nullptr);
        const engine::Label* label = nullptr;
        for (const engine::Node* child : titled->getChildren()) {
            const auto* text = dynamic_cast<const engine::Label*>(child);
            if (text && text->getString() == title) label = text;
        }
        ASSERT_NE(label, nullptr) << title;
        const engine::Size size = titled->getContentSize();
        const engine::Rect box = label->getBoundingBox();
        EXPECT_GE(box.getMinY(), titled->getTrackArea().height) << title;
        EXPECT_LE(box.size.width, 1.05f * size.width + 0.01f) << title;
        // On this 16:9 screen: a little less than on a 4:3 one.
        if (std::string(title) == "SOUND") {
            EXPECT_GE(box.size.height, 0.4f * size.height);
        }
    }
}

TEST_F(SwitchButtonTest, OnShowsTheKnobLeftAndItsTextRight) {
    // 0.24 W x 0.16 W; the track area is the width by 0.436 of it.
    EXPECT_FLOAT_EQ(control->getContentSize().width, 230.4f);
    EXPECT_FLOAT_EQ(control->getTrackArea().height, 0.436f * 230.4f);
    const auto* knob = control->getChildByName("switch");
    const auto* text = control->getChildByName("switch_title");
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(knob->getPositionX(), 0.25f * 230.4f);
    EXPECT_FLOAT_EQ(text->getPositionX(), 0.7f * 230.4f);
    EXPECT_FLOAT_EQ(knob->getPositionY(), 0.5f * control->getTrackArea().height);
    EXPECT_EQ(textOf(control, "switch_title"), "ON");
    EXPECT_TRUE(changes.empty());
}

TEST_F(SwitchButtonTest, ATapOnTheTrackFlipsItSlidesOverAndReportsTheNewState) {
    tapAt(pointOf(control, 0.5f, 0.2f));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(control, false));
    EXPECT_FALSE(control->isOn());
    EXPECT_EQ(textOf(control, "switch_title"), "OFF");
    advance(0.25f);
    EXPECT_FLOAT_EQ(control->getChildByName("switch")->getPositionX(), 0.75f * 230.4f);
    EXPECT_FLOAT_EQ(control->getChildByName("switch_title")->getPositionX(), 0.3f * 230.4f);

    // A second flip during the slide takes over from it.
    tapAt(pointOf(control, 0.5f, 0.2f));
    tapAt(pointOf(control, 0.5f, 0.2f));
    advance(0.25f);
    EXPECT_FALSE(control->isOn());
    EXPECT_FLOAT_EQ(control->getChildByName("switch")->getPositionX(), 0.75f * 230.4f);
    EXPECT_EQ(changes.size(), 3u);
}

// ON and OFF differ in colour, not only by the knob's side: the track and
// the state text change colour with every flip.
TEST_F(SwitchButtonTest, OnAndOffShowColoursOfTheirOwn) {
    const auto colours = [this] {
        const auto* text =
            static_cast<const engine::Label*>(control->getChildByName("switch_title"));
        const engine::Color3B track = control->getChildByName("track")->getColor();
        const engine::Color4B ink = text->getTextColor();
        return std::vector<int>{track.r, track.g, track.b, ink.r, ink.g, ink.b};
    };
    const std::vector<int> on = colours();
    tapAt(pointOf(control, 0.5f, 0.2f));
    const std::vector<int> off = colours();
    EXPECT_NE(on, off);
    EXPECT_GT(on[1], on[0]) << "a green track when on";
    EXPECT_EQ(off[0], off[1]) << "the plain track when off";
    tapAt(pointOf(control, 0.5f, 0.2f));
    EXPECT_EQ(colours(), on);
}

TEST_F(SwitchButtonTest, TheTitleAreaAboveTheTrackChangesNothing) {
    tapAt(pointOf(control, 0.5f, 0.9f));
    // A touch that begins on the track but ends off the switch neither.
    touch(engine::TouchPhase::Began, pointOf(control, 0.5f, 0.2f));
    touch(engine::TouchPhase::Ended, {900, 500});
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(control->isOn());
}

}  // namespace
