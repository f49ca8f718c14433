/*
 * Makes two bar pieces from sheet pictures. The fill is returned unattached, for the caller to
 * place and add, while the background attaches itself to the given bar, whose content size must be
 * set by then.
 */
#include "widgets/info_bar/bar_parts.h"

#include "platform/engine/progress_timer.h"
#include "platform/engine/sprite.h"
#include "widgets/fit.h"

namespace info_bar::bar_parts {

engine::ProgressTimer* create_fill(const std::string& picture) {
    auto* fill = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(picture));
    if (!fill) return nullptr;
    fill->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint at the left edge and a change rate along x only make the fill grow rightwards
    // at full height: 50 percent shows the left half.
    fill->setMidpoint({0, 0.5f});
    fill->setBarChangeRate({1, 0});
    return fill;
}

engine::Sprite* add_background(engine::Node* bar) {
    const engine::Size size = bar->getContentSize();
    auto* background = engine::Sprite::createWithSpriteFrameName("bar_seviye_bg.png");
    ui_utils::place(background, ui_utils::kAnchorMiddleLeft, 0.1f, 0.5f, size);
    ui_utils::scale_to_width(background, 0.9f * size.width);
    bar->addChild(background);

    auto* shine = engine::Sprite::createWithSpriteFrameName("bar_seviye_isik.png");
    ui_utils::place(shine, ui_utils::kAnchorMiddleTop, 0.5f, 1.0f, background->getContentSize());
    // The shine is a child of the background, so it is measured in the background's unscaled size.
    ui_utils::scale_to_width(shine, background->getContentSize().width);
    background->addChild(shine);
    return background;
}

}  // namespace info_bar::bar_parts
