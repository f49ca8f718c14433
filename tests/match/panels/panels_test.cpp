/*
 * Checks the match's options panel and its exit popup on their own, without a running match. The
 * fixture builds a scene with one large button standing in for the table, and the tests add a
 * panel above it and tap at scene positions. Two shared records tell where a touch went: the
 * panel's callback appends the tag of the button it was given, and the button underneath counts
 * the taps that reach it. The tests also read tags, sizes and bounding boxes to check the state
 * and layout shown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/panels/exit_popup.h"
#include "match/panels/in_game_options_menu.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/widget_fixture.h"

namespace {

// Each test gets a new fixture, so the tap count starts at zero and the list of pressed tags
// starts empty.
class MatchPanels : public widget_test::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The frame names are set up before any button or panel is created, since the nodes made
        // later refer to pictures by these names.
        frames({"menu_bg.png", "exit_button.png", "ses.png", "ses_off.png", "muzik.png",
                "muzik_on.png", "menu_button.png", "menu_button_gorsel.png", "beyaz_bayrak.png",
                "button_oyun1.png", "button_oyun2.png"});
        // The size given here carries through the popup tests: the layout limits are fractions of
        // the background's own 400 by 300 area.
        picture("bgs/oyun_cikis_popup.png", 400, 300);
        // Something of the table under the panels, to see which touches reach it.
        below = engine::Button::create("menu_bg.png", "", "", engine::TextureResType::PLIST);
        // Enlarged around the middle of the 960 by 540 scene so that taps well away from the
        // centre, such as the one at 700, 300, still land on it.
        below->setScale(20);
        below->setPosition({480, 270});
        below->addClickEventListener([this](engine::Button*) { ++tableTaps; });
        scene->addChild(below);
    }

    // The panel as the match shows it: at the left edge, half way up.
    InGameOptionsMenu* addPanel(bool soundOn, bool musicOn) {
        auto* panel = InGameOptionsMenu::create(soundOn, musicOn);
        // With the anchor at the left edge and half the height, position 0, 270 puts the panel's
        // left side on the scene's edge and centres it vertically.
        panel->setAnchorPoint({0, 0.5f});
        panel->setPosition({0, 270});
        panel->callback = [this](engine::Button* button) { pressed.push_back(button->getTag()); };
        // Order 5 puts the panel above the table button, which was added with the default order,
        // so the panel is asked about a touch first.
        scene->addChild(panel, 5);
        advance(0);
        return panel;
    }

    engine::Button* below = nullptr;
    // Grows when a touch gets past the panels, so an unchanged count proves that the touch was
    // kept from the table.
    int tableTaps = 0;
    // Tags in the order of the presses. The tag is read at the moment of the callback, so it gives
    // the setting shown when the button was pressed.
    std::vector<int> pressed;
};

// The tags double as state: a sound button tagged TAG_SOUND_OFF is showing sound off. Starting
// with sound off and music on makes the two differ, so swapped arguments would show up.
TEST_F(MatchPanels, OptionsPanelShowsTheSettingsAndReportsEveryButton) {
    auto* panel = addPanel(false, true);
    EXPECT_EQ(panel->getName(), "inGameOptionsMenu");
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 96);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 0.2684f * 960);
    EXPECT_EQ(panel->getSoundButton()->getTag(), InGameOptionsMenu::TAG_SOUND_OFF);
    EXPECT_EQ(panel->getMusicButton()->getTag(), InGameOptionsMenu::TAG_MUSIC_ON);
    EXPECT_EQ(panel->getHandle()->getTag(), InGameOptionsMenu::TAG_CLOSED);
    // The arrow is looked up once and read again after showOpen, so the panel has to turn this
    // same node from 180 to 0 and not replace it.
    const engine::Node* arrow = panel->getHandle()->getChildByName("gorsel");
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 180);

    // Four taps in a fixed order: exit, sound, music, handle. The list expected below depends on
    // that order and on the settings passed to addPanel.
    tapAt(centreOf(panel->getChildByTag(InGameOptionsMenu::TAG_EXIT)));
    tapAt(centreOf(panel->getSoundButton()));
    tapAt(centreOf(panel->getMusicButton()));
    tapAt(centreOf(panel->getHandle()));
    // Plain numbers pin the tag values themselves: 17 is exit, 19 sound off, 20 music on and 22
    // the closed handle. Renumbering the constants breaks this check even where the names still
    // agree.
    EXPECT_EQ(pressed, (std::vector<int>{17, 19, 20, 22}));
    EXPECT_EQ(tableTaps, 0);

    panel->showSound(true);
    panel->showMusic(false);
    EXPECT_EQ(panel->getSoundButton()->getTag(), InGameOptionsMenu::TAG_SOUND_ON);
    EXPECT_EQ(panel->getMusicButton()->getTag(), InGameOptionsMenu::TAG_MUSIC_OFF);
    panel->showOpen(true);
    EXPECT_EQ(panel->getHandle()->getTag(), InGameOptionsMenu::TAG_OPEN);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 0);
}

// The same point is tapped closed and then open, so the open state alone decides who gets the
// touch.
TEST_F(MatchPanels, TouchOffTheOpenPanelOnlyClosesItWhileTheClosedOneLetsItThrough) {
    auto* panel = addPanel(true, true);
    const engine::Vec2 table{700, 300};

    tapAt(table);
    EXPECT_EQ(tableTaps, 1) << "a closed panel lets the table have the touch";
    EXPECT_TRUE(pressed.empty());

    panel->showOpen(true);
    tapAt(table);
    EXPECT_EQ(tableTaps, 1) << "an open panel keeps the touch from the table";
    // A touch beside the open panel is reported with the open handle's tag, just as if the handle
    // had been tapped, so the owner can close the panel through one path.
    EXPECT_EQ(pressed, (std::vector<int>{InGameOptionsMenu::TAG_OPEN}));

    pressed.clear();
    tapAt(centreOf(panel->getSoundButton()));
    EXPECT_EQ(pressed, (std::vector<int>{InGameOptionsMenu::TAG_SOUND_ON}));

    // Without a callback there is nobody to tell, but the open panel must still swallow the touch
    // and must not call the empty function.
    panel->callback = nullptr;
    tapAt(table);
    EXPECT_EQ(tableTaps, 1);
}

TEST_F(MatchPanels, ExitPopupIsModalAndReportsForfeitAndCancel) {
    auto* popup = ExitPopup::create();
    ASSERT_NE(popup, nullptr);
    popup->callback = [this](engine::Button* button) { pressed.push_back(button->getTag()); };
    scene->addChild(popup, 10);
    advance(0);
    EXPECT_EQ(popup->getOpacity(), 220);
    EXPECT_EQ(popup->getName(), "exitPopup");

    // The tests rely on the background being the popup's first child; flag, question and buttons
    // are looked for beneath it.
    const engine::Node* background = popup->getChildren().front();
    // The bounding box includes the scale and the content size does not: a picture 300 high is
    // shown at 270, half the scene's height.
    EXPECT_FLOAT_EQ(background->getBoundingBox().size.height, 0.5f * 540);
    const auto* forfeit =
        dynamic_cast<const engine::Button*>(background->getChildByTag(ExitPopup::TAG_FORFEIT));
    const auto* cancel =
        dynamic_cast<const engine::Button*>(background->getChildByTag(ExitPopup::TAG_CANCEL));
    ASSERT_NE(forfeit, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(forfeit->getTitleText(), Localization::localize("FORFEIT"));
    EXPECT_EQ(cancel->getTitleText(), Localization::localize("CANCEL"));
    // The button's box is in the background's own unscaled coordinates, so it is compared with the
    // content width: 0.3 of 400 gives 120.
    EXPECT_FLOAT_EQ(forfeit->getBoundingBox().size.width,
                    0.3f * background->getContentSize().width);
    // The background's bottom edge is y 0 in these coordinates, so a top edge below zero means the
    // whole button lies outside the picture.
    EXPECT_LT(forfeit->getBoundingBox().getMaxY(), 0) << "the buttons hang below the picture";

    // One tap goes near the corner and one onto the picture in the middle. Neither hits a button,
    // so neither may be reported or passed on.
    tapAt({900, 500});
    tapAt({480, 270});
    EXPECT_EQ(tableTaps, 0) << "nothing below the popup sees a touch";
    EXPECT_TRUE(pressed.empty());

    // Cancel can still be tapped after forfeit, which shows that the popup reports presses and
    // leaves closing to its owner.
    tapAt(centreOf(forfeit));
    tapAt(centreOf(cancel));
    EXPECT_EQ(pressed, (std::vector<int>{ExitPopup::TAG_FORFEIT, ExitPopup::TAG_CANCEL}));
}

TEST_F(MatchPanels, ExitPopupQuestionStaysInsideTheFrameAndClearOfTheFlagInEveryLanguage) {
    for (const int language : {Localization::LANGUAGE_ENGLISH, Localization::LANGUAGE_TURKISH,
                               Localization::LANGUAGE_ARABIC}) {
        // The language is filled in before the popup is created, so that the popup is built with
        // that language's texts.
        Localization::getInstance().fillValuesForLanguage(language);
        auto* popup = ExitPopup::create();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup, 10);
        advance(0);
        const engine::Node* background = popup->getChildren().front();
        const engine::Size area = background->getContentSize();
        const engine::Node* flag = nullptr;
        const engine::Label* question = nullptr;
        // The children are told apart by type, because the question and the flag are not looked up
        // by tag or name here.
        for (const engine::Node* child : background->getChildren()) {
            if (auto* label = dynamic_cast<const engine::Label*>(child)) {
                question = label;
            } else if (dynamic_cast<const engine::Sprite*>(child)) {
                flag = child;
            }
        }
        ASSERT_NE(question, nullptr);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(question->getString(), Localization::localize("ASK_QUIT"));
        const engine::Rect box = question->getBoundingBox();
        // The margins are a tenth of the frame: for a 400 by 300 picture the text has to lie
        // between x 40 and 360 and end below y 270, with half a unit allowed for rounding.
        EXPECT_GE(box.getMinX(), 0.1f * area.width - 0.5f) << language;
        EXPECT_LE(box.getMaxX(), 0.9f * area.width + 0.5f) << language;
        EXPECT_LE(box.getMaxY(), 0.9f * area.height + 0.5f) << language;
        // The lower edge of the text is compared with the flag's upper edge, so a long translation
        // that wraps onto more lines may not run down into the flag.
        EXPECT_GT(box.getMinY(), flag->getBoundingBox().getMaxY()) << language;
        // Removed before the next round of the loop, so that popups of different languages do not
        // pile up in the scene.
        popup->removeFromParent();
    }
    // The localization object is shared by the whole process, so English is put back for the tests
    // that run afterwards.
    Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
}

}  // namespace
