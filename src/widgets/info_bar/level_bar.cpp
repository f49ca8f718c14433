/*
 * Shows a level on a badge and the progress within it as a fill and a text. The state on show is
 * kept in info_: init stores it before drawProgressBar builds the nodes, and animateToInfo
 * compares the new state with it to choose an animation before replacing it. Both paths end in
 * showTexts, which writes the labels from info_.
 */
#include "widgets/info_bar/level_bar.h"

#include <string>

#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/progress_timer.h"
#include "platform/engine/sprite.h"
#include "widgets/fit.h"
#include "widgets/info_bar/bar_parts.h"
#include "widgets/label_factory.h"

namespace info_bar {
namespace {

// A new animation of the fill replaces one still running.
constexpr int kFillTag = 4321;

}  // namespace

float progress_percent(int progress, int requirement) {
    // Also keeps the division below from a zero divisor. Otherwise 30 of 120 gives 25; the result
    // is not capped here, so 150 of 120 gives 125.
    if (requirement <= 0) return 0;
    return static_cast<float>(progress) * 100.0f / static_cast<float>(requirement);
}

LevelBar* LevelBar::create(const model::level_info& info) {
    auto* created = new (std::nothrow) LevelBar();
    return engine::handOver(created, created && created->init(info));
}

bool LevelBar::init(const model::level_info& info) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    setContentSize({0.25f * w, 0.05f * w});
    info_ = info;
    drawProgressBar();
    return true;
}

void LevelBar::drawProgressBar() {
    // A set pointer means the bar is built, so a second call adds nothing twice.
    if (progressBar_) return;
    const engine::Size size = getContentSize();
    auto* background = bar_parts::add_background(this);

    progressBar_ = bar_parts::create_fill("bar_seviye_dolum.png");
    progressBar_->setName("progressBar");
    ui_utils::place(progressBar_, ui_utils::kAnchorMiddleLeft, 0.1f, 0.5f, size);
    // The fill is a child of the bar, not of the background, so it has to match the background's
    // scaled height.
    ui_utils::scale_to_height(progressBar_, ui_utils::scaled_size(background).height);
    progressBar_->setPercentage(progress_percent(info_.progress, info_.requirement));
    addChild(progressBar_);

    progressText_ = ui_utils::create_label("", 18);
    progressText_->setName("progressText");
    ui_utils::place(progressText_, ui_utils::kAnchorCenter, 0.55f, 0.5f, size);
    // Order 1 keeps the text above the fill, which is added at the default order 0.
    addChild(progressText_, 1);

    levelBadge_ = engine::Sprite::createWithSpriteFrameName("icon_seviye.png");
    levelBadge_->setName("levelBadge");
    ui_utils::place(levelBadge_, ui_utils::kAnchorMiddleLeft, 0, 0.5f, size);
    ui_utils::scale_to_height(levelBadge_, 0.96f * size.height);
    addChild(levelBadge_, 1);

    levelText_ = ui_utils::create_label("", 19);
    levelText_->setName("levelText");
    ui_utils::place(levelText_, ui_utils::kAnchorCenter, 0.5f, 0.58f,
                    levelBadge_->getContentSize());
    levelBadge_->addChild(levelText_);
    // The labels were made empty; they can be written and fitted only now that the badge and both
    // labels exist.
    showTexts();
}

void LevelBar::animateToInfo(const model::level_info& info) {
    const float target = progress_percent(info.progress, info.requirement);
    engine::Action* fill = nullptr;
    if (info.level == info_.level) {
        fill = engine::ProgressTo::create(0.6f, target);
    } else if (info.level > info_.level) {
        // From 40 percent on level 3 to 20 percent on level 4 the bar runs 40, 100, 0, 20 in 0.6
        // seconds, as long as the plain fill takes. A rise of several levels runs the same single
        // round.
        fill = engine::Sequence::create(engine::ProgressTo::create(0.25f, 100),
                                        engine::ProgressTo::create(0.1f, 0),
                                        engine::ProgressTo::create(0.25f, target));
    }
    // For a lower level fill stays null, and an animation already running goes on.
    if (fill) {
        // Without this the old and the new action would both set the percentage until the older
        // one ended.
        progressBar_->stopActionByTag(kFillTag);
        fill->setTag(kFillTag);
        progressBar_->runAction(fill);
    }
    // Must follow the comparisons above, which need the old level. The texts change at once,
    // without waiting for the fill.
    info_ = info;
    showTexts();
}

void LevelBar::showTexts() {
    progressText_->setString(std::to_string(info_.progress) + "/" +
                             std::to_string(info_.requirement));
    levelText_->setString(std::to_string(info_.level));
    // Fitted again after each change, because 10 takes more room than 9.
    ui_utils::fit_badge_text(levelText_, levelBadge_->getContentSize(), 0.9f, 0.61f, 0.5f);
}

}  // namespace info_bar
