/*
 * Drives the bet dialog through touches and checks both what it shows and what it stores. Each
 * test saves a player, and sometimes game settings, then opens the dialog for a made-up room,
 * since the dialog takes its credits and starting options from storage. Taps and drags then change
 * the controls, and a freshly constructed settings object shows what OK or Close left behind.
 * Button tags reach the tests through the dialog's callback.
 */
#include <gtest/gtest.h>

#include "model/game_data.h"
#include "model/pref_data.h"
#include "model/user_info.h"
#include "pieces/checker_3d.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/slider.h"
#include "services/localization.h"
#include "shell/bet_selection_screen.h"
#include "shell/shell_fixture.h"
#include "widgets/screen_camera.h"
#include "widgets/selection/radio_button.h"
#include "widgets/selection/switch_button.h"

namespace {

// The id matters beyond display: the OK test expects to find it again as the stored room_id.
model::room_data room(int id, int minBet, int maxBet) {
    model::room_data r;
    r.id = id;
    r.min_bet = minBet;
    r.max_bet = maxBet;
    r.req_level = 1;
    return r;
}

// Holds the open dialog and the tags it has reported; opening again replaces the dialog but keeps
// the earlier tags.
class BetSelectionTest : public shell_test::ShellTest {
  protected:
    // The credits are saved before the dialog is created because create() receives only the room.
    // The camera mask is copied from the scene once the dialog is attached, and time then advances
    // a little so that touches meet a dialog that has already run.
    BetSelectionScreen* open(const model::room_data& shown, std::uint32_t credits) {
        model::user_info player;
        player.credits = credits;
        player.save();
        auto* scene = engine::Scene::create();
        show(scene);
        ui_utils::set_up_screen_camera(scene, 100, true);
        screen = BetSelectionScreen::create(shown);
        screen->callback = [this](engine::Button* button) { reported.push_back(button->getTag()); };
        scene->addChild(screen);
        screen->setCameraMask(scene->getCameraMask(), true);
        advance(0.1f);
        return screen;
    }
    // The controls on the options panel, in the order they are laid out.
    template <class Control>
    std::vector<Control*> controls() const {
        return all<Control>(screen);
    }
    // Touches the slider's bar at `share` of its length; at 1 or more the
    // finger starts in the middle and slides past the right end.
    void slideTo(float share) {
        // The bar is measured in world coordinates on each call, so the touch points follow the
        // slider wherever the layout has put it.
        const engine::Rect bar = worldBox(screen->getSlider());
        const auto at = [&](float s) {
            return engine::Vec2(bar.getMinX() + s * bar.size.width, bar.getMidY());
        };
        if (share < 1) {
            tap(at(share));
        } else {
            // The finger ends at 120% of the length or further, so the slider must clamp to its
            // end instead of depending on an exact hit.
            drag(at(0.5f), at(share + 0.2f), 6);
        }
    }
    BetSelectionScreen* screen = nullptr;
    // Tags in order of arrival, so a test can check both which button was reported and how many
    // times.
    std::vector<int> reported;
};

TEST_F(BetSelectionTest, SliderRunsFromTheMinimumToTheCreditsOrTheRoomsMaximum) {
    open(room(0, 100, 1000), 10000);
    EXPECT_EQ(screen->getBet(), 100u);
    EXPECT_EQ(screen->getMaxBet(), 1000u);
    EXPECT_EQ(screen->getSlider()->getPercent(), 0);
    slideTo(0.5f);
    EXPECT_NEAR(screen->getSlider()->getPercent(), 50, 1);
    // The tap may land a percent off, so the expected bet uses the slider's actual percent: 50
    // gives 100 + 900 * 50 / 100 = 550, and 49 gives 541. Multiplying before the integer division
    // matters, as 49 / 100 alone would be 0.
    EXPECT_EQ(screen->getBet(),
              100 + 900u * static_cast<unsigned>(screen->getSlider()->getPercent()) / 100);
    slideTo(1.0f);
    EXPECT_EQ(screen->getBet(), 1000u);

    open(room(0, 100, 1000), 730);
    slideTo(1.0f);
    // The upper limit is the smaller of the credits and the room's maximum: 730 against 1000 gives
    // 730.
    EXPECT_EQ(screen->getBet(), 730u);
}

// The menu's chip bar shows "1.2k"; the bet may take the whole balance, so
// the dialog shows it exactly, inside the dialog.
TEST_F(BetSelectionTest, TheDialogShowsTheExactBalance) {
    open(room(0, 100, 5000), 1249);
    auto* balance = dynamic_cast<engine::Label*>(find(screen, "balance"));
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->getString(), "You have 1249 credits");
    EXPECT_TRUE(onScreen(balance));
}

TEST_F(BetSelectionTest, OptionsStartFromTheStoredSettingsAndOkStoresThem) {
    model::game_data stored;
    stored.finish_point = 5;
    stored.doubling_active = true;
    stored.crawford_active = false;
    stored.user_white = true;
    stored.save();
    model::pref_data preferences;
    preferences.checker = 11;
    preferences.save();
    open(room(2, 5000, 50000), 60000);

    const auto radios = controls<info_bar::RadioButton>();
    const auto switches = controls<info_bar::SwitchButton>();
    ASSERT_EQ(radios.size(), 2u);
    ASSERT_EQ(switches.size(), 2u);
    // The radio reports an index, not a value: a finish point of 5 is item 2, and white is item 0
    // of the colour pair.
    EXPECT_EQ(radios[0]->getSelected(), 2);
    EXPECT_EQ(radios[1]->getSelected(), 0);
    for (auto* control : radios) EXPECT_TRUE(onScreen(control));
    for (auto* control : switches) EXPECT_TRUE(onScreen(control));
    // The colour pictures show the player's checker pair, skins 11 and 12.
    const auto checkers = controls<Checker3D>();
    ASSERT_EQ(checkers.size(), 2u);

    tap(radios[0]->getItems()[0]);
    EXPECT_EQ(screen->getFinishPoint(), 1);
    tap(radios[1]->getItems()[1]);
    EXPECT_FALSE(screen->isUserWhite());
    // The switches start in opposite states, doubling on and Crawford off, so flipping both proves
    // that each one drives its own setting.
    for (auto* control : switches) flip(control);
    EXPECT_FALSE(screen->isDoubling());
    EXPECT_TRUE(screen->isCrawford());
    slideTo(0.5f);
    const std::uint32_t bet = screen->getBet();

    tap(findButton(screen, BetSelectionScreen::kOkTag));
    ASSERT_EQ(reported, std::vector<int>{BetSelectionScreen::kOkTag});
    // Constructing the object loads the stored values, so it must come after the OK press.
    const model::game_data saved;
    EXPECT_EQ(saved.bet, bet);
    EXPECT_EQ(saved.room_id, 2);
    EXPECT_EQ(saved.finish_point, 1);
    EXPECT_FALSE(saved.doubling_active);
    EXPECT_TRUE(saved.crawford_active);
    EXPECT_FALSE(saved.user_white);
    // A second press in the same moment reports nothing more.
    tap(findButton(screen, BetSelectionScreen::kOkTag));
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(BetSelectionTest, CloseLeavesTheStoredSettingsAlone) {
    model::game_data stored;
    stored.finish_point = 7;
    stored.save();
    open(room(0, 50, 500), 1000);
    tap(controls<info_bar::RadioButton>()[0]->getItems()[1]);
    slideTo(0.8f);
    tap(findButton(screen, BetSelectionScreen::kCloseTag));
    EXPECT_EQ(reported, std::vector<int>{BetSelectionScreen::kCloseTag});
    const model::game_data saved;
    // The radio was moved to another item before closing, so 7 here shows that the change stayed
    // inside the dialog.
    EXPECT_EQ(saved.finish_point, 7);
    EXPECT_EQ(saved.bet, 0u);
    // The next opening shows the old values again.
    open(room(0, 50, 500), 1000);
    EXPECT_EQ(screen->getFinishPoint(), 7);
    EXPECT_EQ(controls<info_bar::RadioButton>()[0]->getSelected(), 3);
}

// The title stands over the body's frame, whole on the screen, in every
// language.
TEST_F(BetSelectionTest, TheTitleStandsClearOfTheFrame) {
    for (const int language : {Localization::LANGUAGE_ENGLISH, Localization::LANGUAGE_TURKISH,
                               Localization::LANGUAGE_ARABIC}) {
        SCOPED_TRACE(language);
        Localization::getInstance().fillValuesForLanguage(language);
        open(room(0, 50, 500), 1000);
        const engine::Node* title = find(screen, BetSelectionScreen::kTitleName);
        ASSERT_NE(title, nullptr);
        const engine::Rect body = worldBox(title->getParent());
        const engine::Rect box = worldBox(title);
        // World y grows upwards: the title's lower edge must be level with or above the top of its
        // parent, the body.
        EXPECT_GE(box.getMinY(), body.getMaxY());
        EXPECT_LE(box.getMaxX() - box.getMinX(), body.size.width);
        EXPECT_TRUE(onScreen(title));
    }
    // The localization object is shared by all tests in the process, and others compare English
    // text such as the balance line.
    Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
}

}  // namespace
