/*
 * Shows the week of rewards, counts down to the next one and pays it out. `init` reads the streak
 * record and builds the panel first, because the strip, buttons and cards are measured from it.
 * While no reward is open, a timer calls `tick` each second until the time has run out and
 * `openReward` checks a fresh record. Collecting also goes by a fresh record, and then `reopen`
 * replaces the whole scene instead of updating it in place. `leaving` keeps a second press from
 * starting another change of scene, and `alive` is shared with the video callback, which can
 * outlast the layer.
 */
#include "economy/daily_reward/daily_reward_scene.h"

#include <algorithm>
#include <string>

#include "economy/daily_reward/reward_bar.h"
#include "economy/screen_parts/screen_frame.h"
#include "model/convert.h"
#include "model/user_assets.h"
#include "model/user_info.h"
#include "navigation/scene_factory.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/services/log.h"
#include "services/ad_manager.h"
#include "services/localization.h"
#include "services/tpm.h"
#include "widgets/fit.h"
#include "widgets/info_bar/chip_bar.h"
#include "widgets/label_factory.h"
#include "widgets/reading_order.h"
#include "widgets/screen_kit/back_controls.h"
#include "widgets/screen_kit/card_row.h"
#include "widgets/screen_kit/click_sound.h"
#include "widgets/screen_kit/screen_title.h"
#include "widgets/titled_button.h"

namespace {

// Heights here are shares of the screen, except the inset, which is in points, the button's share,
// taken of the room under the panel, and the card's, which is handed to the card row.
constexpr float kTitleHeight = 0.88f;
constexpr float kBottomInset = 3;
constexpr float kButtonShare = 0.7f;
constexpr float kCardHeight = 0.95f;
// The row of days keeps inside the panel's frame (a share of the panel's
// width on each side) and is at most this share of the panel's height,
// centred on it between the time strip and the chip bar.
constexpr float kFrameBorder = 0.05f;
constexpr float kRowHeightShare = 0.6f;

// Grants one reward: credits `times` over, an item once.
void grant(const model::market_object& reward, int times) {
    if (reward.type == model::KIND_CREDITS) {
        // A negative price counts as 0 and fewer than one time as one, so credits are never taken
        // away: a price of 500 with `times` 2 adds 1000.
        const long amount = static_cast<long>(std::max(0, reward.price)) * std::max(1, times);
        model::user_info account;
        account.update_credits(amount);
        tpm::logSource("chip", static_cast<int>(amount), "daily_reward", "reward");
    } else {
        // `times` has no effect on an item, as owning it twice would mean nothing.
        model::user_assets owned;
        owned.purchase_object(reward.type, reward.asset_id);
    }
}

}  // namespace

// The sheets are loaded before the layer is created, since `init` already makes sprites by frame
// name. Returns null when the layer can't be built, which `reopen` relies on to stay where it is.
engine::Scene* DailyRewardScene::createScene() {
    screen_frame::load_market_sheets();
    DailyRewardScene* screen = create();
    if (!screen) return nullptr;
    screen->setName("dailyRewardScene");
    return screen_frame::scene_with(screen);
}

// The allocation may give null, so `init` runs only on a real object, and its result tells
// `handOver` whether the layer is usable.
DailyRewardScene* DailyRewardScene::create() {
    auto* created = new (std::nothrow) DailyRewardScene();
    return engine::handOver(created, created && created->init());
}

DailyRewardScene::~DailyRewardScene() {
    *alive = false;
    // Pairs with the load in `createScene`. During `reopen` the new scene loads the sheets while
    // this layer still exists, so that load comes before this release.
    screen_frame::release_market_sheets();
}

bool DailyRewardScene::init() {
    if (!TarnBaseLayer::init()) return false;
    streak.print();
    // With a reward already open `remaining` keeps its initial 0 and no countdown is scheduled
    // below.
    if (!streak.reward_available) {
        remaining = streak.get_next_two_reward_times().first - convert::current_time();
    }
    screen_kit::add_back_key(this, [this] { goBack(); });
    const engine::Size size = getContentSize();
    if (auto* background = engine::Sprite::create("bgs/bg.png")) {
        ui_utils::scale_to_cover(background, size);
        ui_utils::place(background, ui_utils::kAnchorCenter, 0.5f, 0.5f, size);
        addChild(background, -1);
    }
    screen_kit::add_title(this, "DAILY_REWARD", kTitleHeight);
    drawPanel();
    // The drawing steps after this use `panel` without a check, so the scene is given up when its
    // picture is missing. The other pictures are optional.
    if (!panel) return false;
    drawTimeStrip();
    drawButtons();
    drawCards();
    auto* back = screen_kit::add_back_button(this, [this](engine::Button*) {
        screen_kit::play_click();
        goBack();
    });
    if (back) back->setTag(kBackTag);
    if (!streak.reward_available) {
        // The key is what lets `tick` cancel this timer once the time has run out.
        schedule([this](float) { tick(); }, 1, kCountdownKey);
    }
    return true;
}

// Sets `panel`, or leaves it null for `init` to notice. The chip bar is a child of the panel, so
// its size and place are in the panel's own units and follow its scale.
void DailyRewardScene::drawPanel() {
    const float screenHeight = getContentSize().height;
    auto* picture = engine::Sprite::create("bgs/market_bg.png");
    if (!picture) return;
    picture->setName("mbg");
    // The second bound keeps the panel clear of the title: with the title at 0.88 it is 0.82, so
    // 0.66 applies, and it would take over only for a title below 0.72.
    ui_utils::scale_to_height(
        picture, std::min(0.66f * screenHeight, (kTitleHeight - 0.06f) * screenHeight));
    ui_utils::place(picture, ui_utils::kAnchorCenter, 0.5f, 0.45f, getContentSize());
    addChild(picture);
    panel = picture;

    // The balance is read once, here. A collected amount shows up because `reopen` builds a new
    // bar.
    if (auto* chips = info_bar::ChipBar::create(model::user_info().credits)) {
        chips->setName("chipBar");
        ui_utils::scale_to_height(chips, 0.11f * panel->getContentSize().height);
        ui_utils::place(chips, ui_utils::kAnchorCenter, 0.5f, 0.1f, panel->getContentSize());
        panel->addChild(chips, 1);
    }
}

void DailyRewardScene::drawTimeStrip() {
    const engine::Size area = panel->getContentSize();
    auto* strip = engine::Sprite::createWithSpriteFrameName("time_arka_kararti.png");
    if (!strip) return;
    ui_utils::scale_to_height(strip, 0.1f * area.height);
    ui_utils::place(strip, ui_utils::kAnchorCenter, 0.5f, 0.9f, area);
    panel->addChild(strip, 1);
    // Created empty; `showTime` below gives it its first text and its size, and does so again on
    // every tick.
    timeLabel = ui_utils::create_label("", 25);
    if (!timeLabel) return;
    timeLabel->setName(kTimeName);
    ui_utils::place(timeLabel, ui_utils::kAnchorCenter, 0.5f, 0.5f, strip->getContentSize());
    strip->addChild(timeLabel);
    showTime();
}

// Picks the text from `streak` and `remaining`, so both must be up to date before the call. Does
// nothing when the strip or its label could not be made.
void DailyRewardScene::showTime() {
    if (!timeLabel) return;
    // The clamp comes before the cast to int and keeps the shown time between zero and one day:
    // 90000 seconds left are shown as 86400, and a negative rest as 0.
    timeLabel->setString(
        streak.reward_available
            ? Localization::localize("COLLECT_NOW")
            : Localization::localize("NEXT_REWARD",
                                     convert::get_readable_time(static_cast<int>(
                                         std::clamp<std::int64_t>(remaining, 0, 86400)))));
    const engine::Node* strip = timeLabel->getParent();
    // A new text changes the label's size, so it is fitted again each time: first to the strip's
    // height, then to its width if that is exceeded.
    ui_utils::scale_to_height(timeLabel, 0.6f * strip->getContentSize().height);
    // A long text in a wide script stays on its strip.
    if (ui_utils::scaled_size(timeLabel).width > 0.95f * strip->getContentSize().width) {
        ui_utils::scale_to_width(timeLabel, 0.95f * strip->getContentSize().width);
    }
}

// Both buttons are always created, and hidden ones are kept in the members so that `openReward`
// can show them without building anything.
void DailyRewardScene::drawButtons() {
    const engine::Size size = getContentSize();
    // The free height under the panel. A panel 0.66 of the screen high and centred at 0.45 leaves
    // 0.45 - 0.33 = 0.12, so a button is 0.7 × 0.12 = 0.084 of the screen's height.
    const float room = screen_frame::box_on_screen(panel).getMinY();
    collectButton = ui_utils::create_picture_button("button_oyun1.png");
    if (collectButton) {
        collectButton->setName(kCollectName);
        ui_utils::scale_to_height(collectButton, kButtonShare * room);
        collectButton->setAnchorPoint(ui_utils::kAnchorMiddleBottom);
        collectButton->setPosition(0.5f * size.width, kBottomInset);
        if (auto* title = ui_utils::create_label(Localization::localize("COLLECT"), 40)) {
            const engine::Size face = collectButton->getContentSize();
            ui_utils::place(title, ui_utils::kAnchorCenter, 0.5f, 0.57f, face);
            // A long translation is narrowed to stay on the button's face.
            if (ui_utils::scaled_size(title).width > 0.9f * face.width) {
                ui_utils::scale_to_width(title, 0.9f * face.width);
            }
            collectButton->addChild(title);
        }
        collectButton->addClickEventListener([this](engine::Button*) {
            screen_kit::play_click();
            collect(1);
        });
        // Hiding goes together with disabling, and `openReward` undoes both.
        collectButton->setEnabled(streak.reward_available);
        collectButton->setVisible(streak.reward_available);
        addChild(collectButton, 1);
    }
    doubleButton =
        ui_utils::create_titled_button("button_duble.png", Localization::localize("DOUBLE"), 24);
    if (doubleButton) {
        doubleButton->setName(kDoubleName);
        ui_utils::shift_title(doubleButton, -0.1f, 0.1f);
        ui_utils::scale_to_height(doubleButton, kButtonShare * room);
        doubleButton->setAnchorPoint(ui_utils::kAnchorBottomRight);
        doubleButton->setPosition(size.width - kBottomInset, kBottomInset);
        doubleButton->addClickEventListener([this](engine::Button*) {
            screen_kit::play_click();
            watchForDouble();
        });
        doubleButton->setEnabled(false);
        doubleButton->setVisible(false);
        addChild(doubleButton, 1);
    }
}

// Builds one card per day and keeps them in `cards`, in the week's order, so that `openReward` can
// light today's card later.
void DailyRewardScene::drawCards() {
    const engine::Rect box = screen_frame::box_on_screen(panel);
    // The record counts days from 0 and the cards from 1: a `current_day` of 2 is day 3, the third
    // card.
    const int today = streak.current_day + 1;
    const std::vector<model::market_object> week = streak.get_rewards();
    // The whole week in view: a player sees every day's reward at once.
    const float width = (1 - 2 * kFrameBorder) * box.size.width;
    // The lower of two limits: the share of the panel, and the height at which all the cards still
    // fit the width side by side.
    const float height = std::min(kRowHeightShare * box.size.height,
                                  card_row::height_to_fit(static_cast<int>(week.size()), width));
    engine::ScrollView* view = card_row::create_view(engine::Size(width, height));
    if (!view) return;
    view->setName("rewardRow");
    view->setBackGroundImage("bgs/bg_koyu.png");
    view->setPosition(box.getMidX() - width / 2, box.getMidY() - height / 2);
    std::vector<engine::Node*> row;
    for (std::size_t k = 0; k < week.size(); ++k) {
        RewardBar* card = RewardBar::create(week[k], static_cast<int>(k) + 1, today);
        if (!card) continue;
        // Today's card is lit at once only if its reward is open; otherwise it waits for
        // `openReward`.
        if (static_cast<int>(k) + 1 == today && streak.reward_available) card->enableLight();
        cards.push_back(card);
        row.push_back(card);
    }
    card_row::fill(view, row, kCardHeight, ui_utils::reads_right_to_left());
    addChild(view);
}

// The time left is read from the clock on every tick rather than counted
// down, so a clock that jumps (the game in the background, the device's time
// changed) never leaves the countdown behind or ahead.
void DailyRewardScene::tick() {
    remaining = streak.get_next_two_reward_times().first - convert::current_time();
    if (remaining > 0) {
        showTime();
        return;
    }
    // Stopped before the reward opens, so that `openReward` runs once and not again every second.
    unschedule(kCountdownKey);
    openReward();
}

// Turns the waiting scene into the collecting one in place, provided the fresh record still agrees
// with the day on screen.
void DailyRewardScene::openReward() {
    // The record decides whether the window is open: a clock that jumped past
    // the window's end has broken the streak, and the scene opens again on
    // the new one.
    const model::daily_reward now;
    if (now.current_day != streak.current_day || !now.reward_available || now.reward_claimed) {
        reopen();
        return;
    }
    // The copy is replaced before `showTime`, which reads `reward_available` from it to choose the
    // "collect now" text.
    streak = now;
    remaining = 0;
    showTime();
    // Either button is null if its picture could not be loaded.
    for (engine::Button* button : {collectButton, doubleButton}) {
        if (!button) continue;
        button->setEnabled(true);
        button->setVisible(true);
    }
    const auto index = static_cast<std::size_t>(streak.current_day);
    if (index < cards.size()) cards[index]->enableLight();
}

// Doubles the reward only through the ad's payout callback. Without a video it just logs, and the
// reward stays open for the plain button.
void DailyRewardScene::watchForDouble() {
    if (leaving) return;
    if (!tpm::isRewardedAvailable()) {
        engine::log("no rewarded video to double the reward");
        return;
    }
    // The callback lives in the ad manager and may run after this layer is destroyed. It holds its
    // own share of the flag and reads that before touching `this`. It is set before the ad is
    // shown, so a payout always finds it in place.
    AdManager::getInstance().onReward = [this, scene = alive] {
        if (*scene) collect(2);
    };
    tpm::showRewardedAd();
}

// The record loaded now, not the scene's copy, says whether a reward is
// open: a second press, a video paying out after a collection, or a scene
// kept past its window grant nothing.
void DailyRewardScene::collect(int times) {
    if (leaving) return;
    model::daily_reward current;
    if (current.reward_available && !current.reward_claimed &&
        current.current_day == streak.current_day) {
        const std::vector<model::market_object> week = current.get_rewards();
        // Copied before the claim, so whatever `claim_reward` changes in the record can't alter
        // which day is paid.
        const model::market_object reward = week[static_cast<std::size_t>(current.current_day)];
        // Claimed ahead of the grant, so a run cut off between the two can't leave a paid reward
        // still open.
        current.claim_reward();
        grant(reward, times);
    } else {
        engine::log("no open reward to collect");
    }
    // Done after a refusal too: the scene was showing something the record no longer bears out, so
    // it is rebuilt either way.
    convert::set_notifications();
    reopen();
}

void DailyRewardScene::reopen() {
    if (leaving) return;
    // Set before the new scene is built and taken back if that fails, so this scene stays usable
    // instead of ignoring every later press.
    leaving = true;
    if (engine::Scene* scene = createScene()) {
        engine::Director::getInstance().replaceScene(scene);
    } else {
        leaving = false;
    }
}

void DailyRewardScene::goBack() {
    if (leaving) return;
    leaving = true;
    // A refused change of scene clears the flag again, as in `reopen`.
    if (!navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MENU)) {
        leaving = false;
    }
}
