/*
 * Builds the main menu and routes its presses. init() chooses the rooms and the starting index,
 * then lays out the carousel, entry buttons, title and corners. Apart from the carousel arrows,
 * the buttons end in buttonPressed(), which switches on the tag and either lays a named layer over
 * the menu or goes through leaveFor() to another scene. Child names record what is open: they
 * prevent a second copy and tell onBackKey() what to close. The busy flag drops presses while a
 * scene change or the bet screen is being made.
 */
#include "shell/menu_scene.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "model/convert.h"
#include "model/daily_reward.h"
#include "model/game_data.h"
#include "model/stat_data.h"
#include "navigation/scene_factory.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/services/device.h"
#include "platform/services/log.h"
#include "services/ad_manager.h"
#include "services/localization.h"
#include "services/tpm.h"
#include "shell/bet_selection_screen.h"
#include "shell/credits_screen.h"
#include "shell/leave_game_popup.h"
#include "shell/menu_button.h"
#include "shell/no_money_popup.h"
#include "shell/room_choice.h"
#include "shell/shell_links.h"
#include "shell/tarn_picker_view.h"
#include "widgets/fit.h"
#include "widgets/info_bar/player_bar.h"
#include "widgets/info_bar/time_bar.h"
#include "widgets/label_factory.h"
#include "widgets/reading_order.h"
#include "widgets/screen_kit/back_controls.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/screen_scene.h"
#include "widgets/titled_button.h"
#include "widgets/ui_utils.h"

namespace {

using RoomPicker = TarnPickerView<MenuButton*>;

constexpr float kCameraHeight = 100;
// The statistics, bet and credits layers use the highest possible order, so they cover the popups
// at 100, which in turn cover the menu's own parts at 0.
constexpr int kTopZOrder = INT_MAX;
constexpr int kPopupZOrder = 100;
constexpr const char* kPickerName = "menuButtons";
constexpr const char* kBetScreenName = "betScreen";
constexpr const char* kStatScreenName = "statScreen";
constexpr const char* kCreditScreenName = "creditScreen";
constexpr const char* kNoMoneyName = "noMoneyPopup";
constexpr const char* kRemovedName = "tempname";
constexpr const char* kCountdownCheck = "countdownCheck";
// The countdown may lag its clock by this much before it is built again.
constexpr std::int32_t kCountdownSlack = 2;
constexpr float kCountdownInset = 4;

std::string dotName(std::size_t room) {
    return "slide_" + std::to_string(room);
}

// The manager is shared while the callbacks capture one menu, so both must be emptied before that
// menu goes away.
void clearAdCallbacks() {
    AdManager::getInstance().onReward = nullptr;
    AdManager::getInstance().onLoad = nullptr;
}

// The picture and text on an entry button fade with it.
void setOpacityWithChildren(engine::Node* node, std::uint8_t opacity) {
    node->setOpacity(opacity);
    for (engine::Node* child : node->getChildren()) child->setOpacity(opacity);
}

}  // namespace

engine::Scene* MenuScene::createScene() {
    MenuScene* menu = create();
    if (!menu) return nullptr;
    menu->setName("menuScene");
    return screen_kit::scene_with_screen(menu, kCameraHeight, true);
}

MenuScene* MenuScene::create() {
    auto* created = new (std::nothrow) MenuScene();
    return engine::handOver(created, created && created->init());
}

bool MenuScene::init() {
    if (!TarnBaseLayer::init()) return false;
    setColor({237, 237, 151});
    setOpacity(255);
    busy = false;
    screen_kit::add_back_key(this, [this] { onBackKey(); });

    const engine::Size size = getContentSize();
    auto* background = engine::Sprite::create("bgs/bg.png");
    background->setPosition(ui_utils::get_proportional_position(0.5f, 0.5f, size));
    ui_utils::scale_to_cover(background, size);
    addChild(background);

    // The order matters: the index is chosen from this list, and updateMenuButtons() reads both.
    rooms = room_choice::menu_rooms(model::room_data::get_rooms());
    selectedIndex = room_choice::initial_room_index(rooms, player.level, player.credits);
    updateMenuButtons();

    addEntryButton(PLAY_NOW_TAG, 0.18f, "playnow_button_gorsel.png", 0.85f, "PLAY_NOW");
    watchButton =
        addEntryButton(WATCH_TAG, 0.82f, "watch_and_earn_button_gorsel.png", 0.86f, "WATCH");
    // The load callback is installed only in onEnter(), so a video that is ready before then has
    // to be asked for here.
    setWatchAvailable(tpm::isRewardedAvailable());

    drawTitle();
    drawCornerButtons();
    drawCornerComponents();
    return true;
}

void MenuScene::onEnter() {
    TarnBaseLayer::onEnter();
    installAdCallbacks();
}

void MenuScene::onExit() {
    clearAdCallbacks();
    TarnBaseLayer::onExit();
}

void MenuScene::installAdCallbacks() {
    AdManager::getInstance().onLoad = [this] { setWatchAvailable(true); };
    AdManager::getInstance().onReward = [this] {
        // The reward goes into a freshly made account record, and only the resulting credits are
        // copied to player; its other values stay as they were.
        model::user_info account;
        account.update_credits(kRewardedAdCredits);
        player.credits = account.credits;
        tpm::logSource("chip", kRewardedAdCredits, "rewarded_ad", "menu");
        // The cast relies on this name being given to the PlayerBar alone, as
        // drawCornerComponents() does. Without a header the credits are still added.
        if (auto* bar = static_cast<info_bar::PlayerBar*>(getChildByName("playerBar"))) {
            bar->updateCredits(account.credits);
        }
    };
}

// Here fx is a fraction of the menu's width, while pictureWidth is a fraction of the button's own
// width.
engine::Button* MenuScene::addEntryButton(int tag, float fx, const char* picture,
                                          float pictureWidth, const char* title) {
    auto* button = ui_utils::create_picture_button("button_giris.png");
    button->setTag(tag);
    ui_utils::place(button, ui_utils::kAnchorCenter, fx, 0.46f, getContentSize());
    ui_utils::scale_to_height(button, 0.44f * contentRect.size.height);
    button->addClickEventListener([this](engine::Button* pressed) { buttonPressed(pressed); });
    // The unscaled size is the right one here: the picture and text live in the button's own space
    // and shrink or grow with it.
    const engine::Size size = button->getContentSize();

    auto* image = engine::Sprite::createWithSpriteFrameName(picture);
    ui_utils::place(image, ui_utils::kAnchorCenter, 0.5f, 0.55f, size);
    ui_utils::scale_to_width(image, pictureWidth * size.width);
    button->addChild(image);

    auto* text = ui_utils::create_label(Localization::localize(title), 30);
    text->setTextColor(MenuButton::kCardTextColour);
    ui_utils::place(text, ui_utils::kAnchorCenter, 0.5f, 0.1f, size);
    ui_utils::scale_to_height(text, 0.1f * size.height);
    button->addChild(text);
    addChild(button);
    return button;
}

// Disabling stops the presses and the lower opacity shows it, so the two must change together.
// Called at opening and again from the load callback.
void MenuScene::setWatchAvailable(bool available) {
    if (!watchButton) return;
    watchButton->setEnabled(available);
    setOpacityWithChildren(watchButton, available ? 255 : DIMMED);
}

void MenuScene::drawTitle() {
    auto* title = ui_utils::create_picture_button("oyun_isim.png");
    title->setTag(TITLE_TAG);
    ui_utils::place(title, ui_utils::kAnchorCenter, 0.5f, 0.88f, getContentSize());
    ui_utils::scale_to_height(title, 0.12f * contentRect.size.height);
    title->runAction(engine::TintTo::create(0.1f, engine::Color3B{255, 255, 255}));
    title->addClickEventListener([this](engine::Button* pressed) { buttonPressed(pressed); });
    auto* glow = engine::Sprite::createWithSpriteFrameName("ana_ekran_arkaplan.png");
    ui_utils::place(glow, ui_utils::kAnchorCenter, 1.05f, 0.5f, title->getContentSize());
    ui_utils::scale_to_height(glow, 1.8f * title->getContentSize().height);
    title->addChild(glow, 1);
    addChild(title);
}

void MenuScene::drawCornerButtons() {
    struct Corner {
        int tag;
        const char* picture;
        float height;
        bool top;
        // Offsets of the button's centre in multiples of its scaled size, from the right edge and
        // from the top or bottom edge. A dx of -0.55 puts the centre 0.55 widths in; half a width
        // is the button itself, which leaves a gap of 0.05 widths.
        float dx, dy;
        const char* caption;
    };
    const Corner corners[] = {
        {SETTINGS_TAG, "button_ayarlar.png", 0.1f, true, -0.55f, -0.55f, nullptr},
        {HELP_TAG, "button_aciklama.png", 0.1f, true, -1.64f, -0.55f, nullptr},
        {kMarketTag, "button_market.png", 0.15f, false, -0.55f, 0.75f, "SHOP"},
        {STATS_TAG, "button_istatistik.png", 0.15f, false, -1.75f, 0.75f, "STATS"},
    };
    const engine::Size size = getContentSize();
    for (const Corner& corner : corners) {
        auto* button = ui_utils::create_picture_button(corner.picture);
        button->setTag(corner.tag);
        ui_utils::scale_to_height(button, corner.height * contentRect.size.height);
        // Measured after the scaling above, because the offsets count in the size seen on screen.
        const engine::Size scaled = ui_utils::scaled_size(button);
        button->setAnchorPoint(ui_utils::kAnchorCenter);
        button->setPosition(size.width + corner.dx * scaled.width,
                            (corner.top ? size.height : 0) + corner.dy * scaled.height);
        button->addClickEventListener([this](engine::Button* pressed) { buttonPressed(pressed); });
        if (corner.caption) {
            auto* caption =
                ui_utils::create_regular_label(Localization::localize(corner.caption), 23);
            const engine::Size own = button->getContentSize();
            // Under the button, down to the screen's edge.
            ui_utils::place(caption, ui_utils::kAnchorCenter, 0.5f, -0.12f, own);
            // Centred at -0.12 and 0.26 tall, the caption spans 0.01 down to -0.25 of the button's
            // height. That fills the quarter which a dy of 0.75 leaves beneath the button.
            ui_utils::scale_to_height(caption, 0.26f * own.height);
            button->addChild(caption);
        }
        addChild(button);
    }
}

std::int32_t MenuScene::secondsToReward() const {
    if (rewardWaiting) return 0;
    // Signed 64-bit arithmetic lets a reward time that has passed come out negative instead of
    // wrapping round.
    const std::int64_t left = nextRewardAt - static_cast<std::int64_t>(convert::current_time());
    // Clamped before narrowing, so the cast cannot overflow. A time 1000 seconds past gives 0, and
    // a clock set back by a week gives one day.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(left, 0, info_bar::TimeBar::kSecondsPerDay));
}

// Adds a new bar without looking for an old one; checkCountdown() removes the old bar before
// calling this.
void MenuScene::addCountdown() {
    countdown = info_bar::TimeBar::create(secondsToReward());
    countdown->setAnchorPoint(ui_utils::kAnchorTopLeft);
    const float scale = ui_utils::scale_to_width(countdown, 0.2f * getContentSize().width);
    // The gift jumps and swells once a reward is open: it keeps clear of the
    // screen's top edge at its highest.
    countdown->setPosition(
        kCountdownInset, getContentSize().height - kCountdownInset - scale * countdown->giftRise());
    countdown->onClick = [this](engine::Button* pressed) { buttonPressed(pressed); };
    addLayer(countdown, 0);
}

// Runs once a second. With 500 on the bar and 498 by the clock the difference of 2 is tolerated;
// at 497 the bar is rebuilt. A waiting reward pins the target to 0, so there is nothing to
// compare.
void MenuScene::checkCountdown() {
    if (!countdown || rewardWaiting) return;
    if (std::abs(countdown->getSeconds() - secondsToReward()) <= kCountdownSlack) return;
    countdown->removeFromParent();
    addCountdown();
}

void MenuScene::drawCornerComponents() {
    const model::daily_reward streak;
    // Both reward members must be set before addCountdown(), which reads them through
    // secondsToReward().
    rewardWaiting = streak.reward_available;
    nextRewardAt = streak.get_next_two_reward_times().first;
    addCountdown();
    schedule([this](float) { checkCountdown(); }, 1.0f, kCountdownCheck);

    const model::stat_data stats;
    auto* header =
        info_bar::PlayerBar::create(Localization::playerName(player.name), player.avatar_name(),
                                    stats.get_badge_level(), player.credits, player.level_info());
    // The reward callback finds the header by this name to refresh its credits.
    header->setName("playerBar");
    header->setAnchorPoint(ui_utils::kAnchorBottomLeft);
    header->setPosition(5, 5);
    ui_utils::scale_to_width(header, 0.48f * getContentSize().width);
    header->onClick = [this](engine::Button* pressed) { buttonPressed(pressed); };
    addChild(header);
}

// Replaces the whole carousel. Removing by name makes the first call, with no carousel yet, the
// same as a later one, and selectedIndex carries the chosen room over to the new picker.
void MenuScene::updateMenuButtons() {
    removeChildByName(kPickerName);
    auto* picker = RoomPicker::create();
    if (!picker) return;
    picker->setName(kPickerName);
    std::vector<MenuButton*> cards;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // The tag carries the room's index: room 2 gets 7 + 2 = 9, and buttonPressed() subtracts
        // ROOM_TAG again. Indexes 0 to 4 fit below TITLE_TAG at 12, so the number of cards and the
        // tag values have to be changed together.
        auto* card = MenuButton::create(rooms[i], ROOM_TAG + static_cast<int>(i),
                                        player.level >= rooms[i].req_level);
        if (!card) continue;
        card->clickCallback = [this](engine::Button* pressed) { buttonPressed(pressed); };
        cards.push_back(card);
    }
    const float height = contentRect.size.height;
    picker->setContentSize(engine::Size(0.6f * height, 0.65f * height));
    const bool rightToLeft = ui_utils::reads_right_to_left();
    picker->setRightToLeft(rightToLeft);
    picker->initOptions(cards, selectedIndex);
    // Makes the picker's anchor count when it is placed, so that the next line centres it on the
    // given point.
    picker->setIgnoreAnchorPointForPosition(false);
    ui_utils::place(picker, ui_utils::kAnchorCenter, 0.5f, 0.46f, getContentSize());

    const engine::Size size = picker->getContentSize();
    const int last = static_cast<int>(rooms.size()) - 1;
    for (const bool left : {true, false}) {
        auto* arrow = ui_utils::create_picture_button("room_yon.png");
        ui_utils::scale_to_height(arrow, 0.2f * size.height);
        // One picture serves both sides; the left arrow is the same one turned by half a circle.
        if (left) arrow->setRotation(180);
        ui_utils::place(arrow, ui_utils::kAnchorCenter, left ? 0.05f : 0.95f, 0.55f, size);
        // The arrow on the side the rooms continue to steps on.
        const int step = left == rightToLeft ? 1 : -1;
        // Reading left to right, the left arrow steps -1 and the right one 1; reading right to
        // left they swap. The names follow the step and not the side, so showArrows() works for
        // both directions.
        arrow->setName(step > 0 ? kNextArrowName : kPreviousArrowName);
        arrow->addClickEventListener([this, step, last](engine::Button*) {
            screen_kit::play_click();
            const int next = selectedIndex + step;
            // The ends do not wrap round. With no rooms last is -1, so every step is refused.
            if (next < 0 || next > last) return;
            selectedIndex = next;
            // This removes the picker that holds the pressed arrow, so the listener does nothing
            // after it.
            updateMenuButtons();
        });
        picker->addChild(arrow);
    }
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        auto* dot = engine::Sprite::createWithSpriteFrameName(
            static_cast<int>(i) == selectedIndex ? "room_on.png" : "room_off.png");
        dot->setName(dotName(i));
        // Mirrors the dots to match the cards. With four rooms read right to left, room 0 takes
        // place 3 at 0.35 + 0.3 = 0.65, where room 3 would sit otherwise.
        const std::size_t place = rightToLeft ? rooms.size() - 1 - i : i;
        ui_utils::place(dot, ui_utils::kAnchorCenter, 0.35f + 0.1f * static_cast<float>(place),
                        0.15f, size);
        picker->addChild(dot);
    }
    showArrows(picker, selectedIndex);
    // A change of selection inside the picker only swaps dot frames and arrows, with no rebuild.
    // Storing the index here makes the next arrow press step from the room now shown.
    picker->selectionCallback = [this, picker](int, int index) {
        selectedIndex = index;
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            if (auto* dot = static_cast<engine::Sprite*>(picker->getChildByName(dotName(i)))) {
                dot->setSpriteFrame(static_cast<int>(i) == index ? "room_on.png" : "room_off.png");
            }
        }
        showArrows(picker, index);
    };
    addLayer(picker, 0);
}

// An arrow shows only where there is a room to step to.
void MenuScene::showArrows(engine::Node* picker, int index) const {
    if (engine::Node* previous = picker->getChildByName(kPreviousArrowName)) {
        previous->setVisible(index > 0);
    }
    if (engine::Node* next = picker->getChildByName(kNextArrowName)) {
        next->setVisible(index + 1 < static_cast<int>(rooms.size()));
    }
}

void MenuScene::buttonPressed(engine::Button* button) {
    // Checked before the click sound, so a press that is dropped stays silent as well.
    if (busy || !button) return;
    screen_kit::play_click();
    const int tag = button->getTag();
    engine::log("button pressed %d", tag);
    switch (tag) {
        case kGiftTag:
            leaveFor(navigation::Destination::DAILY_REWARD);
            break;
        case STATS_TAG:
            if (getChildByName(kStatScreenName)) break;
            // The layer comes from the installed links and may be null, in which case nothing
            // opens. It is handed this same dispatcher for its buttons, so its close press can
            // arrive here as STATS_CLOSE_TAG.
            if (TarnBaseLayer* stats = ShellLinks::installed().statisticsScreen.make(
                    [this](engine::Button* pressed) { buttonPressed(pressed); })) {
                stats->setName(kStatScreenName);
                stats->setPosition(0, 0);
                addLayer(stats, kTopZOrder);
            }
            break;
        case kBuyTag:
        case kMarketTag:
            leaveFor(navigation::Destination::MARKET);
            break;
        case WATCH_TAG:
            engine::log("Rewarded video");
            // Asked again at the press, because the button's look dates from the last availability
            // update.
            if (tpm::isRewardedAvailable()) tpm::showRewardedAd();
            break;
        case HELP_TAG:
            leaveFor(navigation::Destination::HELP);
            break;
        case SETTINGS_TAG:
            leaveFor(navigation::Destination::SETTINGS);
            break;
        case TITLE_TAG:
            if (getChildByName(kCreditScreenName)) break;
            if (auto* credits = CreditsScreen::create()) {
                credits->setName(kCreditScreenName);
                addLayer(credits, kTopZOrder);
            }
            break;
        case BET_CLOSE_TAG:
            closeChild(kBetScreenName);
            break;
        case STATS_CLOSE_TAG:
            closeChild(kStatScreenName);
            break;
        case BET_PLAY_TAG:
            leaveFor(navigation::Destination::MATCH);
            break;
        case PLAY_NOW_TAG:
            playNow();
            break;
        default:
            // Only the span reserved for room cards is accepted; any other unknown tag is ignored.
            if (tag >= ROOM_TAG && tag < ROOM_TAG + static_cast<int>(room_choice::kMaxMenuRooms)) {
                roomPressed(tag - ROOM_TAG);
            }
            break;
    }
}

void MenuScene::roomPressed(int index) {
    if (index < 0 || index >= static_cast<int>(rooms.size())) return;
    const model::room_data& room = rooms[static_cast<std::size_t>(index)];
    // Level and credits come from a new account record rather than from player, which dates from
    // the opening of the menu.
    const model::user_info account;
    // Locked cards carry the same click callback as open ones, so this check is what keeps a
    // locked room shut.
    if (account.level < room.req_level) return;
    if (getChildByName(kBetScreenName)) return;
    // The minimum bet is raised to at least 0 before the cast: -1 would become 4294967295 and turn
    // nearly everyone away. Credits equal to the minimum are enough.
    if (account.credits < static_cast<std::uint32_t>(std::max(0, room.min_bet))) {
        showNoMoney();
        return;
    }
    // Presses are ignored while the bet screen is being made. The flag drops before the null
    // check, so a failed creation leaves the menu usable.
    busy = true;
    BetSelectionScreen* bet = BetSelectionScreen::create(room);
    busy = false;
    if (!bet) return;
    bet->setName(kBetScreenName);
    bet->setPosition(0, 0);
    bet->callback = [this](engine::Button* pressed) { buttonPressed(pressed); };
    addLayer(bet, kTopZOrder);
}

void MenuScene::showNoMoney() {
    if (getChildByName(kNoMoneyName)) return;
    auto* notice = NoMoneyPopup::create(true);
    if (!notice) return;
    notice->setName(kNoMoneyName);
    // Only the market answer has an effect here; after any other the player simply stays on the
    // menu.
    notice->onAnswer = [this](int answer) {
        if (answer == NoMoneyPopup::kAnswerMarket) leaveFor(navigation::Destination::MARKET);
    };
    addLayer(notice, kPopupZOrder);
}

void MenuScene::playNow() {
    engine::log("Play now!");
    const model::user_info account;
    const auto pick = room_choice::play_now(rooms, account.level, account.credits);
    // No pick means that no room suits this level and these credits, and the player gets the same
    // notice as for an unaffordable room.
    if (!pick) {
        showNoMoney();
        return;
    }
    model::game_data settings;
    settings.bet = pick->bet;
    settings.room_id = rooms[static_cast<std::size_t>(pick->room_index)].id;
    // leaveFor() carries nothing but a destination, so the chosen bet and room have to be stored
    // before it is called.
    settings.save();
    leaveFor(navigation::Destination::MATCH);
}

// Every way out of the menu sets the busy flag first: a second press before
// the scene is replaced (a double tap, a key and a tap in one frame) must not
// open a second match, which would take the bet twice.
void MenuScene::leaveFor(navigation::Destination destination) {
    clearAdCallbacks();
    busy = true;
    if (navigation::SceneFactory::getInstance().replaceScene(destination)) return;
    // Reached only when the change failed: the menu stays, so it takes presses and video callbacks
    // again. After a successful change busy remains set for the rest of this menu's life.
    busy = false;
    installAdCallbacks();
}

// What the menu lays over itself is seen by the menu's camera.
void MenuScene::addLayer(engine::Node* layer, int zOrder) {
    addChild(layer, zOrder);
    // Done once the layer is built, as the second argument extends the mask to the children it has
    // by then.
    layer->setCameraMask(getCameraMask(), true);
}

void MenuScene::closeChild(const char* name) {
    engine::Node* child = getChildByName(name);
    if (!child) return;
    // Renamed before the removal so that a lookup by the old name no longer finds the closing
    // layer, and a new one may open at once.
    child->setName(kRemovedName);
    child->removeFromParent();
}

// One press closes one thing, the topmost layers first. The busy flag guards only the last branch:
// an open layer can still be closed while busy, but no new question appears.
void MenuScene::onBackKey() {
    if (getChildByName(kStatScreenName)) {
        closeChild(kStatScreenName);
    } else if (getChildByName(kBetScreenName)) {
        closeChild(kBetScreenName);
    } else if (getChildByName(kCreditScreenName)) {
        closeChild(kCreditScreenName);
    } else if (getChildByName(kNoMoneyName)) {
        closeChild(kNoMoneyName);
    } else if (auto* question = dynamic_cast<LeaveGamePopup*>(getChildByName(kLeaveName))) {
        // Answered with false rather than just removed, so the back key takes the same path as the
        // stay button.
        question->answer(false);
    } else if (!busy) {
        askToLeave();
    }
}

// On the menu itself the back key asks whether to leave the game, as an
// app's first screen closes it on a phone and Escape closes a desktop game.
void MenuScene::askToLeave() {
    // Needs no check for a question already open, since onBackKey() comes here only after finding
    // none.
    auto* question = LeaveGamePopup::create();
    if (!question) return;
    question->setName(kLeaveName);
    // Staying needs no action, because the popup removes itself after answering.
    question->onAnswer = [](bool leave) {
        if (leave) engine::Device::requestQuit();
    };
    addLayer(question, kPopupZOrder);
}
