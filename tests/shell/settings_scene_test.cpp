/*
 * Drives the settings scene through taps, arrows and keyboard calls, and checks three things: the
 * 3D preview, the stored preferences and the stored account. Each test calls open() first, because
 * controls() and bar() search below the pointer it sets. Controls are picked by their index in
 * tree order, so a reordered screen breaks these indices. Stored values are checked by
 * constructing a fresh model object, which reads what the scene has saved up to that moment.
 */
#include "shell/settings_scene.h"

#include <gtest/gtest.h>

#include "model/pref_data.h"
#include "model/user_assets.h"
#include "model/user_info.h"
#include "pieces/checker_3d.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text_field.h"
#include "services/localization.h"
#include "shell/settings_preview.h"
#include "shell/shell_fixture.h"
#include "widgets/selection/radio_button.h"
#include "widgets/selection/selection_bar.h"
#include "widgets/selection/switch_button.h"

namespace {

class SettingsSceneTest : public shell_test::ShellTest {
  protected:
    // Two ids in each list let one arrow tap reach the other item. List order is kept, so checker
    // index 0 is skin 11 and index 1 is skin 5.
    void SetUp() override {
        ShellTest::SetUp();
        model::user_assets owned;
        owned.dice_ids = {0, 3};
        owned.checker_ids = {11, 5};
        owned.board_ids = {1, 2};
        owned.save();
    }
    // The scene must be shown before the search, since find() looks below the running scene. A
    // failed search leaves screen null; controls() then returns an empty list and the at() in
    // bar() throws.
    SettingsScene* open() {
        show(SettingsScene::createScene());
        screen = static_cast<SettingsScene*>(find("settingsScene"));
        return screen;
    }
    template <class Control>
    std::vector<Control*> controls() const {
        return all<Control>(screen);
    }
    // The bars in screen order: dice, checker, board, avatar.
    info_bar::SelectionBarBase* bar(std::size_t index) const {
        return controls<info_bar::SelectionBarBase>().at(index);
    }
    // A texture of another kind yields an empty string, so a comparison with a file name fails
    // instead of dereferencing null.
    static std::string textureOf(const Checker3D* checker) {
        const auto* texture = dynamic_cast<const testing_support::RecordedTexture*>(
            checker->getModel()->getTexture().get());
        return texture ? texture->source : "";
    }
    SettingsScene* screen = nullptr;
};

TEST_F(SettingsSceneTest, EveryControlIsOnScreen) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(controls<info_bar::SelectionBarBase>().size(), 4u);
    EXPECT_EQ(controls<info_bar::RadioButton>().size(), 2u);
    EXPECT_EQ(controls<info_bar::SwitchButton>().size(), 3u);
    for (auto* control : controls<info_bar::SelectionBarBase>()) EXPECT_TRUE(onScreen(control));
    for (auto* control : controls<info_bar::RadioButton>()) EXPECT_TRUE(onScreen(control));
    for (auto* control : controls<info_bar::SwitchButton>()) EXPECT_TRUE(onScreen(control));
    EXPECT_TRUE(onScreen(find("board")));
    EXPECT_TRUE(onScreen(findButton(SettingsScene::kBackTag)));
    // The speed radio starts at the stored index, 1 by default.
    EXPECT_EQ(controls<info_bar::RadioButton>()[0]->getSelected(), 1);
    EXPECT_EQ(screen->getPlayerCheckers().size(), 15u);
    EXPECT_EQ(screen->getRivalCheckers().size(), 15u);
}

// The rival's picture is numbered one above the player's: skin 11 pairs with 12, and skin 5,
// padded to two digits, with 06.
TEST_F(SettingsSceneTest, ACheckerSkinRetexturesBothSidesOfThePreview) {
    open();
    EXPECT_EQ(textureOf(screen->getPlayerCheckers()[0]), "pul_texture-11.png");
    EXPECT_EQ(textureOf(screen->getRivalCheckers()[0]), "pul_texture-12.png");
    tap(bar(1)->getRightArrow());
    EXPECT_EQ(screen->getCheckerIndex(), 1);
    for (const Checker3D* checker : screen->getPlayerCheckers()) {
        EXPECT_EQ(textureOf(checker), "pul_texture-05.png");
    }
    for (const Checker3D* checker : screen->getRivalCheckers()) {
        EXPECT_EQ(textureOf(checker), "pul_texture-06.png");
    }
}

// Item 0 of the radio stands for direction false. The later taps arrive 0.1 seconds into the first
// move, so the pieces must drop the moves under way and end at the places of the last choice, for
// both sides.
TEST_F(SettingsSceneTest, DirectionMirrorsTheStartingPositionAndTheLastChangeWins) {
    open();
    advance(0.5f);
    const engine::Size board = find("board")->getContentSize();
    const auto xOf = [](const Checker3D* checker) { return checker->getPositionX(); };
    EXPECT_NEAR(xOf(screen->getPlayerCheckers()[0]), 0.0632f * board.width, 0.5f);
    auto* direction = controls<info_bar::RadioButton>()[1];
    tap(direction->getItems()[0]);
    advance(0.1f);
    tap(direction->getItems()[1]);
    tap(direction->getItems()[0]);
    advance(0.45f);
    EXPECT_FALSE(screen->getDirection());
    for (int i = 0; i < settings_preview::kCheckersPerSide; ++i) {
        const engine::Vec3 player = settings_preview::place_of(i, true, false, board);
        const engine::Vec3 rival = settings_preview::place_of(i, false, false, board);
        EXPECT_NEAR(xOf(screen->getPlayerCheckers()[i]), player.x, 0.5f);
        EXPECT_NEAR(screen->getPlayerCheckers()[i]->getPositionY(), player.y, 0.5f);
        EXPECT_NEAR(xOf(screen->getRivalCheckers()[i]), rival.x, 0.5f);
    }
}

// The fresh read before leaving shows music already off, while speed is still 1 although item 2
// was tapped. After the back button, die goes from id 0 to 3 and board from 1 to 2, and the
// untouched checker bar stores its first id, 11.
TEST_F(SettingsSceneTest, MusicIsSavedAtOnceEverythingElseOnLeaving) {
    open();
    auto* speed = controls<info_bar::RadioButton>()[0];
    tap(speed->getItems()[2]);
    flip(controls<info_bar::SwitchButton>()[1]);
    {
        const model::pref_data stored;
        EXPECT_FALSE(stored.music_on);
        EXPECT_EQ(stored.speed, 1);
    }
    tap(bar(0)->getRightArrow());
    tap(bar(2)->getRightArrow());
    tap(bar(3)->getLeftArrow());
    tap(findButton(SettingsScene::kBackTag));
    advance(0.1f);
    const model::pref_data stored;
    EXPECT_EQ(stored.speed, 2);
    EXPECT_FALSE(stored.music_on);
    EXPECT_TRUE(stored.sound_on);
    EXPECT_EQ(stored.die, 3);
    EXPECT_EQ(stored.board, 2);
    EXPECT_EQ(stored.checker, 11);
    EXPECT_EQ(model::user_info().avatar, 11);
    EXPECT_NE(find("menuScene"), nullptr);
}

// The stored flag is the inverse of the switch: on means hints_off is false. The second open()
// builds a new scene, so the switch position there comes from the stored flag.
TEST_F(SettingsSceneTest, TheHintsSwitchTurnsHintsOffAtOnceAndLeavingKeepsIt) {
    open();
    auto* hints = controls<info_bar::SwitchButton>()[2];
    EXPECT_TRUE(hints->isOn());
    flip(hints);
    EXPECT_TRUE(model::pref_data().hints_off);
    tap(findButton(SettingsScene::kBackTag));
    advance(0.1f);
    EXPECT_TRUE(model::pref_data().hints_off);
    open();
    EXPECT_FALSE(controls<info_bar::SwitchButton>()[2]->isOn());
}

TEST_F(SettingsSceneTest, NameFieldKeepsTenLettersAndNeverAnEmptyName) {
    open();
    auto fields = controls<engine::TextField>();
    ASSERT_EQ(fields.size(), 1u);
    engine::TextField* field = fields[0];
    // Closing the keyboard without typing keeps the name.
    field->attachWithIME();
    field->detachWithIME();
    EXPECT_EQ(screen->getEditedName(), "Player");

    field->attachWithIME();
    // The limit counts letters, not bytes. "Player" holds six, so four of the typed ones fit,
    // although Ş and ü take two bytes each in UTF-8.
    field->insertText("Şükrü Çağlayan");
    EXPECT_EQ(field->getStringLength(), 10);
    field->detachWithIME();
    EXPECT_EQ(screen->getEditedName(), "PlayerŞükr");

    field->attachWithIME();
    // Twelve deletions on ten letters also check that deleting from an empty field does no harm.
    // The empty name is then replaced by the localized default.
    for (int i = 0; i < 12; ++i) field->deleteBackward();
    field->detachWithIME();
    EXPECT_EQ(screen->getEditedName(), Localization::localize("PLAYER"));
    pressBack();
    EXPECT_EQ(model::user_info().name, Localization::localize("PLAYER"));
    EXPECT_NE(find("menuScene"), nullptr);
}

TEST_F(SettingsSceneTest, LeavingWithTheKeyboardOpenKeepsTheTypedName) {
    open();
    engine::TextField* field = controls<engine::TextField>().at(0);
    field->attachWithIME();
    // Six deletions clear "Player". There is no detachWithIME() before the back key, so leaving
    // the scene has to pick up the typed text itself.
    for (int i = 0; i < 6; ++i) field->deleteBackward();
    field->insertText("Deniz");
    pressBack();
    EXPECT_EQ(model::user_info().name, "Deniz");
}

// Ids 7 and 9 are in neither {11, 5} nor {0, 3}, so both bars start at index 0, and leaving stores
// the ids found there, 11 and 0. The emptied board list still yields one item, id 1.
TEST_F(SettingsSceneTest, ChoicesTheOwnedListsDoNotHoldFallBackToTheFirstItem) {
    model::pref_data preferences;
    preferences.checker = 7;
    preferences.die = 9;
    preferences.save();
    model::user_assets owned;
    owned.board_ids.clear();
    owned.save();
    open();
    EXPECT_EQ(screen->getCheckerIndex(), 0);
    EXPECT_EQ(screen->getDieIndex(), 0);
    EXPECT_EQ(bar(2)->getItemCount(), 1u);
    pressBack();
    const model::pref_data stored;
    EXPECT_EQ(stored.checker, 11);
    EXPECT_EQ(stored.die, 0);
    EXPECT_EQ(stored.board, 1);
}

}  // namespace
