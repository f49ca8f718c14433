/*
 * Counts down to a reward once a second and then turns the bar into a bouncing gift. init sets the
 * size, builds the parts through drawProgressBar and starts a repeating action that calls tick.
 * While seconds are left, tick takes one off, rewrites the text and calls drawProgressBar again to
 * move the fill. The first tick that finds no seconds left stops the repeating action, hides the
 * counting parts and hands over to showGiftWaiting. seconds_ is the state they share, and the
 * parts must exist before a tick runs.
 */
#include "widgets/info_bar/time_bar.h"

#include "model/convert.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/progress_timer.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/services/log.h"
#include "widgets/fit.h"
#include "widgets/info_bar/bar_parts.h"
#include "widgets/label_factory.h"
#include "widgets/titled_button.h"

namespace info_bar {
namespace {

constexpr float kFillSeconds = 0.3f;
constexpr float kTickSeconds = 1;
// The waiting gift's bounce: its squash makes it this much taller, its jump
// lifts it this high.
constexpr float kSquashHeight = 1.05f;
constexpr float kJumpHeight = 10;

// The share of the day already gone, so the bar fills as the reward comes nearer: 86400 seconds
// left give 0, 21600 give 75 and 0 gives 100.
float dayPercent(std::int32_t secondsLeft) {
    return static_cast<float>(TimeBar::kSecondsPerDay - secondsLeft) * 100.0f /
           static_cast<float>(TimeBar::kSecondsPerDay);
}

}  // namespace

TimeBar* TimeBar::create(std::int32_t seconds) {
    auto* created = new (std::nothrow) TimeBar();
    // The && keeps init from being called on null when the allocation fails.
    return engine::handOver(created, created && created->init(seconds));
}

bool TimeBar::init(std::int32_t seconds) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    // Must come before drawProgressBar, which places and scales the parts by this size.
    setContentSize({0.25f * w, 0.08f * w});
    seconds_ = seconds;
    drawProgressBar();
    // The tick stands before the wait, so the first second comes off as soon as the action starts.
    // From 3 seconds, the ticks show 2, 1 and 0, and the fourth, 3 seconds after the first, brings
    // up the gift.
    auto* ticking = engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create([this] { tick(); }), engine::DelayTime::create(kTickSeconds)));
    ticking->setTag(kTickTag);
    runAction(ticking);
    return true;
}

void TimeBar::drawProgressBar() {
    // background_ doubles as the sign that the parts are built, so the calls from tick skip to the
    // fill animation.
    if (!background_) {
        const engine::Size size = getContentSize();
        background_ = engine::Sprite::createWithSpriteFrameName("hediye_bar.png");
        background_->setName("ptbg");
        ui_utils::place(background_, ui_utils::kAnchorMiddleLeft, 0, 0.5f, size);
        ui_utils::scale_to_width(background_, 0.9f * size.width);
        addChild(background_);

        fill_ = bar_parts::create_fill("hediye_bar_dolum.png");
        fill_->setName("time_progress");
        ui_utils::place(fill_, ui_utils::kAnchorMiddleLeft, 0, 0.5f, size);
        // Takes the background's scaled height, so the background has to be scaled first.
        ui_utils::scale_to_height(fill_, ui_utils::scaled_size(background_).height);
        addChild(fill_);

        gift_ = ui_utils::create_picture_button("button_hediye_gorsel.png");
        gift_->setName("gift");
        gift_->setTag(kGiftTag);
        ui_utils::place(gift_, ui_utils::kAnchorCenter, 0.9f, 0.6f, size);
        ui_utils::scale_to_width(gift_, 0.2f * size.width);
        gift_->addClickEventListener([this](engine::Button* pressed) {
            // onClick is looked up at the press, so the owner can set it after create; while it is
            // empty a press does nothing.
            if (onClick) onClick(pressed);
        });
        addChild(gift_, 1);

        timeText_ = ui_utils::create_label(convert::get_readable_time(seconds_), 20);
        timeText_->setName("timeText");
        ui_utils::place(timeText_, ui_utils::kAnchorMiddleBottom, 0.5f, 0.68f, size);
        addChild(timeText_, 1);

        // With no time left at creation only the gift shows from the start, and the first tick
        // goes straight to the waiting state.
        const bool counting = seconds_ > 0;
        for (engine::Node* part :
             {static_cast<engine::Node*>(background_), static_cast<engine::Node*>(fill_),
              static_cast<engine::Node*>(timeText_)}) {
            part->setVisible(counting);
        }
    }
    // The 0.3 second animation ends well before the next tick starts another.
    fill_->runAction(engine::ProgressTo::create(kFillSeconds, dayPercent(seconds_)));
}

void TimeBar::tick() {
    if (seconds_ > 0) {
        --seconds_;
        timeText_->setString(convert::get_readable_time(seconds_));
        drawProgressBar();
        return;
    }
    showRewardAvailable();
    stopActionByTag(kTickTag);
    timeText_->setVisible(false);
    fill_->setVisible(false);
    background_->setVisible(false);
    showGiftWaiting();
}

// The waiting gift is as tall as the bar and centred on it, so only half of the squash's extra
// height goes above the top. A bar 100 high gives 10 + 0.025 * 100 = 12.5.
float TimeBar::giftRise() const {
    return kJumpHeight + (kSquashHeight - 1) / 2 * getContentSize().height;
}

void TimeBar::showRewardAvailable() {
    engine::log("ShowRewardAvailable");
}

void TimeBar::showGiftWaiting() {
    const float height = getContentSize().height;
    // Scales the gift to the bar's height; a picture without height keeps its scale, which avoids
    // a division by zero.
    const float scale = gift_->getContentSize().height > 0 ? height / gift_->getContentSize().height
                                                           : gift_->getScale();
    auto* squash = engine::ScaleBy::create(0.3f, 0.95f, kSquashHeight);
    // The squash and its reverse take 0.3 seconds each, together as long as the 0.6 second jump,
    // so both end at once before the next 1.2 second wait.
    auto* bounce = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(1.2f),
        engine::Spawn::create(engine::Sequence::create(squash, squash->reverse()),
                              engine::JumpBy::create(0.6f, engine::Vec2(), kJumpHeight, 1))));
    gift_->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::MoveTo::create(0.5f, engine::Vec2(0.51f * height, 0.5f * height)),
            engine::ScaleTo::create(0.5f, scale)),
        engine::CallFunc::create([this, bounce = engine::RefPtr<engine::Action>(bounce)] {
            gift_->runAction(bounce.get());
        })));
}

}  // namespace info_bar
