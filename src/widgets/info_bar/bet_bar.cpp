/*
 * Lays out a bet plate with a gold icon and the amount at the bottom of the bar and fits a caption
 * into the height left above it. The plate has to be scaled first, because the caption's size and
 * position come from the plate's final size. The amount is formatted once, in init.
 */
#include "widgets/info_bar/bet_bar.h"

#include "model/convert.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "services/localization.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"

namespace info_bar {

namespace {

constexpr float kIconX = 0.06f;
constexpr float kAmountX = 0.26f;
constexpr float kAmountHeight = 0.72f;
// The plate leaves the caption the top of the bar.
constexpr float kPlateWidth = 0.85f;
constexpr float kPlateHeight = 0.58f;

}  // namespace

BetBar* BetBar::create(unsigned long bet) {
    auto* created = new (std::nothrow) BetBar();
    return engine::handOver(created, created && created->init(bet));
}

bool BetBar::init(unsigned long bet) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    setContentSize({0.3f * w, 0.1f * w});
    const engine::Size size = getContentSize();

    // The plate stands whole inside the bar (the screen's edge would cut a
    // plate hanging out of it) with the caption centred over it, large
    // enough to read on a phone.
    auto* plate = engine::Sprite::createWithSpriteFrameName("bet_back.png");
    ui_utils::place(plate, ui_utils::kAnchorBottomLeft, 0, 0, size);
    ui_utils::scale_to_width(plate, kPlateWidth * size.width);
    // The width is tried first and the height then caps it. In a 300 x 100 bar the plate becomes
    // 255 wide; a picture three times as wide as high would then be 85 high, over the limit of 58,
    // and is reduced to 58 high and 174 wide.
    if (ui_utils::scaled_size(plate).height > kPlateHeight * size.height) {
        ui_utils::scale_to_height(plate, kPlateHeight * size.height);
    }
    addChild(plate);
    // Unscaled size: the icon and the amount are children of the plate and take on its scale.
    const engine::Size plateSize = plate->getContentSize();

    auto* gold = engine::Sprite::createWithSpriteFrameName("icon_altin.png");
    ui_utils::place(gold, ui_utils::kAnchorMiddleLeft, kIconX, 0.5f, plateSize);
    ui_utils::scale_to_height(gold, 0.8f * plateSize.height);
    plate->addChild(gold);

    auto* amount = ui_utils::create_label(convert::format_chip(bet), 30);
    amount->setAlignment(engine::TextHAlignment::LEFT);
    amount->setTextColor(color::bet_text());
    // Anchored at its left edge, so the amount starts at the same place whatever its length.
    ui_utils::place(amount, ui_utils::kAnchorMiddleLeft, kAmountX, 0.5f, plateSize);
    ui_utils::scale_to_height(amount, kAmountHeight * plateSize.height);
    plate->addChild(amount);

    auto* caption = ui_utils::create_label(Localization::localize("IB_BET"), 40);
    caption->setName(kCaptionName);
    const float plateTop = ui_utils::scaled_size(plate).height;
    // The caption gets the rest of the height: 42 above a plate of 58 in a bar of 100.
    ui_utils::scale_to_height(caption, size.height - plateTop);
    const float plateWidth = ui_utils::scaled_size(plate).width;
    // A long translation is shrunk to the plate's width and then no longer uses the full height.
    if (ui_utils::scaled_size(caption).width > plateWidth) {
        ui_utils::scale_to_width(caption, plateWidth);
    }
    caption->setAnchorPoint(ui_utils::kAnchorMiddleBottom);
    // The plate starts at x 0, so half its scaled width is its middle, and the bottom anchor rests
    // the caption on its upper edge.
    caption->setPosition(plateWidth / 2, plateTop);
    addChild(caption);
    return true;
}

}  // namespace info_bar
