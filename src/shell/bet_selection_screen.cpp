/*
 * Builds a popup from a room's limits, the player's credits and the stored match settings, then
 * lets the player adjust them. init copies the starting values into fields, loads two sprite
 * sheets and calls the draw methods, which read those fields. The slider, radio and switch
 * handlers change only the fields, so nothing is stored while the player is still choosing. The OK
 * press goes through confirm, which copies the fields into settings, saves them and passes on to
 * report; the other button goes straight to report. report runs the callback at most once.
 */
#include "shell/bet_selection_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/pref_data.h"
#include "model/user_assets.h"
#include "model/user_info.h"
#include "pieces/checker_3d.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/slider.h"
#include "services/localization.h"
#include "shell/owned_choice.h"
#include "shell/room_choice.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/popup_frame.h"
#include "widgets/selection/radio_button.h"
#include "widgets/selection/switch_button.h"
#include "widgets/shared_sheets.h"
#include "widgets/titled_button.h"
#include "widgets/ui_utils.h"

namespace {

// Loaded in init and removed in the destructor under this one name, so both calls mean the same
// frames.
constexpr const char* kBetSheet = "bet_selection.plist";

// Positions and width are shares of the panel's own unscaled content size, because the control
// becomes its child and takes on the panel's scale. A widthShare of 0.25 is a quarter of the panel
// at whatever size the panel is drawn.
engine::Node* addOnPanel(engine::Node* panel, engine::Node* control, const engine::Vec2& anchor,
                         float fx, float fy, float widthShare) {
    ui_utils::place(control, anchor, fx, fy, panel->getContentSize());
    ui_utils::scale_to_width(control, widthShare * panel->getContentSize().width);
    panel->addChild(control);
    return control;
}

}  // namespace

// The nothrow form gives null when memory runs out, and the && then keeps init from being called
// on it. handOver gets the pointer together with the outcome of both steps.
BetSelectionScreen* BetSelectionScreen::create(const model::room_data& room) {
    auto* created = new (std::nothrow) BetSelectionScreen();
    return engine::handOver(created, created && created->init(room));
}

BetSelectionScreen::~BetSelectionScreen() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.removeSpriteFramesFromFile(kBetSheet);
    frames.removeSpriteFramesFromFile(sheets::kGameItems);
}

bool BetSelectionScreen::init(const model::room_data& shownRoom) {
    if (!TarnBaseLayer::init()) return false;
    const engine::Color4B dim = color::popup_bg_color();
    setColor({dim.r, dim.g, dim.b});
    setOpacity(dim.a);
    addTouchHandler(true);

    // A copy is kept because the slider's handler reads min_bet long after this call, when the
    // caller's room may be gone.
    room = shownRoom;
    const model::pref_data preferences;
    const model::user_info player;
    const model::user_assets owned;
    checkerSkin =
        owned_choice::owned_id(owned.checker_ids, preferences.checker, model::kStartingChecker);
    // min_bet may be negative, and a plain cast would wrap it: -5 would become 4294967291. The max
    // turns it into 0 first.
    bet = static_cast<std::uint32_t>(std::max(0, room.min_bet));
    // Worked out once from the credits held at opening; it is the upper end passed to the slider's
    // conversion.
    maxBet = room_choice::max_bet(room, player.credits);
    // Working copies of the stored settings. Leaving through the close button drops them and the
    // stored match setup stays as it was.
    finishPoint = settings.finish_point;
    crawford = settings.crawford_active;
    doubling = settings.doubling_active;
    userWhite = settings.user_white;

    // Both sheets have to be in the cache before the first createWithSpriteFrameName below, which
    // looks its frame up by name.
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile(kBetSheet);
    frames.addSpriteFramesWithFile(sheets::kGameItems);

    auto* body = engine::Sprite::createWithSpriteFrameName("giris_popup_bg.png");
    body->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, getContentSize()));
    ui_utils::scale_to_height(body, 0.7f * contentRect.size.height);
    addChild(body);

    // Over the body's frame, not across it: the frame's art leaves no band
    // for a title inside.
    auto* title = ui_utils::create_label(Localization::localize("IB_BET"), 30);
    title->setName(kTitleName);
    title->enableShadow(engine::Color4B{0, 0, 0, 100}, engine::Size(2, -2));
    // Anchored by its bottom edge at 1.01, the title starts one percent of the body's height above
    // the body's top.
    ui_utils::place(title, ui_utils::kAnchorMiddleBottom, 0.5f, 1.01f, body->getContentSize());
    body->addChild(title);
    // drawAmount comes before drawSlider because the slider's handler ends in showBet, which
    // writes to the label made here.
    drawAmount(body);
    drawSlider(body);
    drawBalance(body, player.credits);
    drawOptions(body);
    drawButtons(body);
    return true;
}

void BetSelectionScreen::drawAmount(engine::Node* body) {
    auto* plate = engine::Sprite::createWithSpriteFrameName("bet_miktari.png");
    ui_utils::place(plate, ui_utils::kAnchorCenter, 0.5f, 0.83f, body->getContentSize());
    ui_utils::scale_to_width(plate, 0.46f * body->getContentSize().width);
    body->addChild(plate);
    // Created empty and filled by showBet, so the starting bet and later changes are written by
    // the same code.
    amount = ui_utils::create_label("", 32);
    ui_utils::place(amount, ui_utils::kAnchorCenter, 0.5f, 0.5f, plate->getContentSize());
    plate->addChild(amount);
    showBet();
}

void BetSelectionScreen::drawSlider(engine::Node* body) {
    slider =
        engine::Slider::create("bet_selection/bet_bar.png", "bet_selection/icon_altin_slider.png");
    slider->loadSlidBallTextures("bet_selection/icon_altin_slider.png",
                                 "bet_selection/icon_altin_slider.png",
                                 "bet_selection/icon_altin_slider.png");
    slider->loadProgressBarTexture("bet_selection/tavla_dolum.png");
    // Percent 0 matches bet, which init has just set to the room's minimum. It is set before the
    // listener is attached, so it can't run the handler.
    slider->setPercent(0);
    ui_utils::place(slider, ui_utils::kAnchorCenter, 0.5f, 0.7f, body->getContentSize());
    ui_utils::scale_to_width(slider, 0.6f * body->getContentSize().width);
    slider->addEventListener([this](engine::Slider* changed, engine::Slider::EventType type) {
        if (type != engine::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
        // The bet is derived afresh from the slider's position each time, with no running sum that
        // could drift. The minimum gets the same clamp to 0 as in init.
        bet = room_choice::bet_for_percent(static_cast<std::uint32_t>(std::max(0, room.min_bet)),
                                           maxBet, changed->getPercent());
        showBet();
    });
    body->addChild(slider);
}

// The exact balance under the slider: the menu's chip bar rounds it ("1.2k"),
// and the bet may take all of it.
void BetSelectionScreen::drawBalance(engine::Node* body, std::uint32_t credits) {
    auto* balance = ui_utils::create_regular_label(
        Localization::localize("YOUR_CREDITS", std::to_string(credits)), 20);
    balance->setName("balance");
    ui_utils::place(balance, ui_utils::kAnchorCenter, 0.5f, 0.61f, body->getContentSize());
    body->addChild(balance);
}

// Needs amount to be set, so drawAmount must have made the label first.
void BetSelectionScreen::showBet() {
    amount->setString(std::to_string(bet));
}

void BetSelectionScreen::drawOptions(engine::Node* body) {
    auto* panel = engine::Sprite::createWithSpriteFrameName("bg_cukur.png");
    ui_utils::place(panel, ui_utils::kAnchorMiddleBottom, 0.5f, 0.04f, body->getContentSize());
    ui_utils::scale_to_width(panel, 0.94f * body->getContentSize().width);
    body->addChild(panel);

    // The pictures follow the order of kFinishPoints ("1x.png", "3x.png" and so on), so a
    // picture's index is also the index of its point value.
    std::vector<engine::Sprite*> points;
    for (const int point : kFinishPoints) {
        points.push_back(
            engine::Sprite::createWithSpriteFrameName(std::to_string(point) + "x.png"));
    }
    // Integer halving maps 1, 3, 5, 7 to 0, 1, 2, 3. The clamp keeps the index inside the list for
    // other stored values: 9 gives 4, which becomes 3.
    const int pointIndex =
        std::clamp(finishPoint / 2, 0, static_cast<int>(kFinishPoints.size()) - 1);
    auto* finish =
        info_bar::RadioButton::create(Localization::localize("BSS_PLAY_TO"), pointIndex, points);
    finish->onChange = [this](info_bar::RadioButton*, int index) {
        screen_kit::play_click();
        // The reverse of the halving above: index 2 gives 5. Both formulas rely on kFinishPoints
        // being consecutive odd numbers from 1, so a change to that list must change them too.
        finishPoint = 2 * index + 1;
    };
    addOnPanel(panel, finish, ui_utils::kAnchorMiddleBottom, 0.5f, 0.6f, 0.5f);

    const std::string on = Localization::localize("ON");
    const std::string off = Localization::localize("OFF");
    auto* cube = info_bar::SwitchButton::create(Localization::localize("BSS_DOUBLING_CUBE"),
                                                doubling, on, off);
    cube->onChange = [this](info_bar::SwitchButton*, bool state) {
        screen_kit::play_click();
        doubling = state;
    };
    // This switch, the next one and the side choice form a row centred at 0.2, 0.5 and 0.8. Each
    // is 0.25 wide, so they span 0.075 to 0.325, 0.375 to 0.625 and 0.675 to 0.925 without
    // touching.
    addOnPanel(panel, cube, ui_utils::kAnchorCenter, 0.2f, 0.3f, 0.25f);
    auto* rule =
        info_bar::SwitchButton::create(Localization::localize("BSS_CRAWFORD"), crawford, on, off);
    rule->onChange = [this](info_bar::SwitchButton*, bool state) {
        screen_kit::play_click();
        crawford = state;
    };
    addOnPanel(panel, rule, ui_utils::kAnchorCenter, 0.5f, 0.3f, 0.25f);

    // The player's checker pair: the first picture is the white side.
    std::vector<engine::Sprite*> sides;
    for (int i = 0; i < 2; ++i) {
        auto* frame = engine::Sprite::createWithSpriteFrameName("button_bos.png");
        // A pair's textures have consecutive ids, checkerSkin and checkerSkin + 1. If a checker
        // can't be created, its empty frame is still added, so the choice keeps two entries and
        // its indices keep their meaning.
        if (auto* checker =
                Checker3D::create(Checker3D::kMeshFile, Checker3D::textureFile(checkerSkin + i))) {
            ui_utils::place(checker, ui_utils::kAnchorCenter, 0.5f, 0.5f, frame->getContentSize());
            ui_utils::scale_to_width(checker, 0.5f * frame->getContentSize().width);
            checker->setGlobalZOrder(2);
            checker->animate();
            frame->addChild(checker);
        }
        sides.push_back(frame);
    }
    auto* side = info_bar::RadioButton::create(Localization::localize("BSS_PLAY_AS"),
                                               userWhite ? 0 : 1, sides);
    side->onChange = [this](info_bar::RadioButton*, int index) {
        screen_kit::play_click();
        userWhite = index == 0;
    };
    addOnPanel(panel, side, ui_utils::kAnchorCenter, 0.8f, 0.3f, 0.25f);
}

void BetSelectionScreen::drawButtons(engine::Node* body) {
    // Both buttons share one handler and are told apart by tag; a tag other than kOkTag counts as
    // closing.
    popup_frame::add_popup_buttons(body, {"button_oyun2.png", "CLOSE", kCloseTag},
                                   {"button_oyun1.png", "OKAY", kOkTag}, 0.4f,
                                   [this](engine::Button* pressed) {
                                       if (pressed->getTag() == kOkTag) {
                                           confirm(pressed);
                                       } else {
                                           report(pressed);
                                       }
                                   });
}

void BetSelectionScreen::confirm(engine::Button* button) {
    // report has the same check, but it would come too late here: without this one, OK pressed
    // after close would still overwrite the saved settings.
    if (reported) return;
    settings.bet = bet;
    settings.room_id = room.id;
    settings.finish_point = finishPoint;
    settings.crawford_active = crawford;
    settings.doubling_active = doubling;
    settings.user_white = userWhite;
    // Saving comes before report so that the callback already finds the new settings stored.
    settings.save();
    report(button);
}

// The first press answers; the popup is on its way out after it.
void BetSelectionScreen::report(engine::Button* button) {
    if (reported) return;
    // Set before the callback runs, so a press arriving during the callback is ignored as well.
    reported = true;
    // Calling an empty std::function throws, so a screen without a callback skips the call.
    if (callback) callback(button);
}
