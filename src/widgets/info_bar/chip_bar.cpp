/*
 * Shows an amount of credits on the shared bar background, between a gold icon and a buy button.
 * The amount is kept in credits_ and the label is written from it, so init stores the credits and
 * sets the size before it draws. Presses of the buy button go out through onClick.
 */
#include "widgets/info_bar/chip_bar.h"

#include "model/convert.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "widgets/fit.h"
#include "widgets/info_bar/bar_parts.h"
#include "widgets/label_factory.h"
#include "widgets/titled_button.h"

namespace info_bar {

namespace {

// As the menu dims what cannot be used now.
constexpr std::uint8_t kDimmedBuy = 150;

}  // namespace

ChipBar* ChipBar::create(unsigned long credits) {
    auto* created = new (std::nothrow) ChipBar();
    return engine::handOver(created, created && created->init(credits));
}

bool ChipBar::init(unsigned long credits) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    setContentSize({0.25f * w, 0.05f * w});
    credits_ = credits;
    drawChipBar();
    return true;
}

void ChipBar::drawChipBar() {
    // The label pointer doubles as the mark that the bar is built; a second call would otherwise
    // add every child again.
    if (progressText_) return;
    const engine::Size size = getContentSize();
    bar_parts::add_background(this);

    progressText_ = ui_utils::create_label(convert::format_chip(credits_), 18);
    progressText_->setName("progressText");
    ui_utils::place(progressText_, ui_utils::kAnchorCenter, 0.5f, 0.5f, size);
    // The background is added at the default order 0, so order 1 keeps the text, icon and button
    // above it.
    addChild(progressText_, 1);

    auto* gold = engine::Sprite::createWithSpriteFrameName("icon_altin.png");
    ui_utils::place(gold, ui_utils::kAnchorCenter, 0.1f, 0.5f, size);
    ui_utils::scale_to_height(gold, 0.96f * size.height);
    addChild(gold, 1);

    auto* buy = ui_utils::create_picture_button("button_altin_satinal.png");
    buy_ = buy;
    buy->setTag(kBuyTag);
    ui_utils::place(buy, ui_utils::kAnchorMiddleRight, 1.0f, 0.5f, size);
    ui_utils::scale_to_height(buy, 0.64f * size.height);
    buy->addClickEventListener([this](engine::Button* pressed) {
        // Read at the press, so the owner may set onClick after create; an empty one is skipped.
        if (onClick) onClick(pressed);
    });
    addChild(buy, 1);
}

void ChipBar::updateCredits(unsigned long credits) {
    credits_ = credits;
    // Needs the label that drawChipBar makes, so call this only after a successful init.
    progressText_->setString(convert::format_chip(credits_));
}

void ChipBar::setBuyAvailable(bool available) {
    if (!buy_) return;
    buy_->setEnabled(available);
    // 150 of 255 leaves the button about 59 percent opaque.
    buy_->setOpacity(available ? 255 : kDimmedBuy);
}

bool ChipBar::isBuyAvailable() const {
    // The state is read from the button itself, not kept a second time; without a button the
    // answer is false.
    return buy_ && buy_->isEnabled();
}

}  // namespace info_bar
