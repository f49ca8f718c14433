/*
 * Exercises a text field from the tap that attaches it to the keyboard, through typing and
 * deleting, to the ways it lets go again. Text and keys enter through PlatformInput and not
 * through the field, so they reach it only while it is attached; most tests therefore begin with a
 * tap. Checks compare the field's string, which holds just the typed text, with its label, which
 * may show the placeholder or the cursor instead. Events are collected in order in a shared list.
 */
#include "platform/engine/ui/text_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/label.h"
#include "platform/engine/platform_input.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "ui_test_fixture.h"

namespace {

using namespace engine;
using engine_ui_test::UiTest;
using Type = TextField::EventType;

// Sets up one field with the placeholder "Ali", a limit of ten characters and "|" as cursor, and
// records each event it sends.
class TextFieldTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        field = TextField::create("Ali", "", 20);
        field->setMaxLengthEnabled(true);
        field->setMaxLength(10);
        field->setCursorEnabled(true);
        field->setCursorChar('|');
        field->setTouchAreaEnabled(true);
        field->setTouchSize(Size(200, 30));
        field->setPosition(480, 270);  // takes taps over x 380..580, y 255..285
        field->setPlaceHolderColor(Color4B{100, 100, 100, 255});
        field->setTextColor(Color4B{255, 255, 255, 255});
        field->addEventListener([this](TextField*, Type type) { events.push_back(type); });
        scene->addChild(field);
    }

    void type(const std::string& text) { PlatformInput::text(text); }
    // Sends both halves of a key press, because some listeners act on the release.
    void press(KeyCode key) {
        PlatformInput::key(key, true);
        PlatformInput::key(key, false);
    }

    TextField* field = nullptr;
    std::vector<Type> events;
};

TEST_F(TextFieldTest, TapAttachesAndTypingFillsTheField) {
    EXPECT_EQ(field->getLabel()->getString(), "Ali");  // the placeholder
    EXPECT_EQ(field->getLabel()->getTextColor().r, 100);
    type("x");  // not attached yet: the keyboard goes nowhere
    EXPECT_EQ(field->getString(), "");

    // Well left of the middle, so it is the touch size set above that takes the tap and not the
    // extent of the short placeholder.
    tap({400, 260});
    ASSERT_TRUE(field->isAttached());
    EXPECT_EQ(field->getLabel()->getString(), "|");  // the cursor alone
    // Four letters arriving as one piece of text make one INSERT_TEXT event.
    type("Veli");
    EXPECT_EQ(field->getString(), "Veli");
    EXPECT_EQ(field->getLabel()->getString(), "Veli|");
    EXPECT_EQ(field->getLabel()->getTextColor().r, 255);
    EXPECT_EQ(events, (std::vector<Type>{Type::ATTACH_WITH_IME, Type::INSERT_TEXT}));
}

TEST_F(TextFieldTest, TheLimitCountsCharactersOfAnyScript) {
    tap({480, 270});
    // Eleven characters in 17 bytes. The limit keeps the first ten, which take 15 bytes, and drops
    // the final two-byte letter whole.
    type("\xC5\x9F\x65\x6B\x65\x72\x20\xC4\x9F\xC3\xBC\xC3\xA7\xC4\xB1\xC3\xB6");  // "şeker ğüçıö"
    EXPECT_EQ(field->getStringLength(), 10);
    EXPECT_EQ(field->getString(), "\xC5\x9F\x65\x6B\x65\x72\x20\xC4\x9F\xC3\xBC\xC3\xA7\xC4\xB1");
    type("a");  // full
    EXPECT_EQ(field->getStringLength(), 10);

    // Emptying the string leaves the field attached, so typing can go on without another tap.
    field->setString("");
    // Ten Arabic letters fit although they take twenty bytes; the eleventh does not.
    for (int i = 0; i < 11; ++i) type("\xD8\xB9");
    EXPECT_EQ(field->getStringLength(), 10);
    EXPECT_EQ(field->getString().size(), 20u);
}

TEST_F(TextFieldTest, BackspaceRemovesWholeCharacters) {
    tap({480, 270});
    type("a\xD8\xA8\xC4\xB0");  // "a", Arabic "b", Turkish capital dotted I
    press(KeyCode::Backspace);
    EXPECT_EQ(field->getString(), "a\xD8\xA8");
    press(KeyCode::Backspace);
    press(KeyCode::Backspace);
    EXPECT_EQ(field->getString(), "");
    press(KeyCode::Backspace);  // empty: nothing to delete, no event
    // Four presses, but three events: the one on the empty field is not reported.
    EXPECT_EQ(std::count(events.begin(), events.end(), Type::DELETE_BACKWARD), 3);
}

TEST_F(TextFieldTest, EnterOrATapElsewhereDetaches) {
    tap({480, 270});
    type("Ada");
    press(KeyCode::Enter);
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(events.back(), Type::DETACH_WITH_IME);
    EXPECT_EQ(field->getLabel()->getString(), "Ada");  // no cursor any more

    // Even a tap that a swallowing button takes gives the keyboard back.
    int clicks = 0;
    auto* button = Button::create(picture("b.png", 100, 100));
    button->setPosition(100, 100);
    button->addClickEventListener([&](Button*) { ++clicks; });
    // The button lies away from the field, so the tap on it has to detach the field and still
    // count as a click.
    scene->addChild(button, 5);
    tap({480, 270});
    ASSERT_TRUE(field->isAttached());
    tap({100, 100});
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(clicks, 1);
}

TEST_F(TextFieldTest, BackspaceIsTheBackKeyOnlyWithoutAField) {
    int backs = 0;
    auto* keys = EventListenerKeyboard::create();
    // Adds 1 when the released key arrives as Back and 0 for any other key.
    keys->onKeyReleased = [&](KeyCode code, Event*) { backs += code == KeyCode::Back; };
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(keys, scene);
    tap({480, 270});
    type("ab");
    // While the field is attached the key edits the text, and the listener sees no Back.
    press(KeyCode::Backspace);
    EXPECT_EQ(backs, 0);
    press(KeyCode::Enter);
    // Enter has detached the field, so the same key now arrives as Back and the remaining "a"
    // stays untouched.
    press(KeyCode::Backspace);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(field->getString(), "a");
}

TEST_F(TextFieldTest, AFieldThatLeavesTheSceneLetsTheKeyboardGo) {
    tap({480, 270});
    field->removeFromParent();
    EXPECT_FALSE(field->isAttached());
    // The record of the current input must be cleared together with the field's own state, or
    // later text would still be sent to a field outside the scene.
    EXPECT_EQ(TextInput::current(), nullptr);
    type("x");  // goes nowhere, and nothing dangles
}

TEST_F(TextFieldTest, ControlCharactersAndOverlongTextAreCut) {
    // Control characters are removed before the limit is applied. Cutting first would spend four
    // of the ten places on them and leave just "onetwo".
    field->setString("one\ntwo\r\n\tthree four five");
    EXPECT_EQ(field->getString(), "onetwothre");
}

}  // namespace
