/*
 * Lays out the bet in two coordinate spaces: the plate and the caption belong to the widget, while
 * the gold icon and the amount belong to the plate and follow its scale. The amount is formatted
 * once in init and no label is kept, so a different bet needs a new widget.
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

BetBar* BetBar::create(unsigned long bet) {
    auto* created = new (std::nothrow) BetBar();
    return engine::handOver(created, created && created->init(bet));
}

bool BetBar::init(unsigned long bet) {
    if (!Node::init()) return false;
    const float w = ui_utils::visible_width();
    setContentSize({0.3f * w, 0.1f * w});
    const engine::Size size = getContentSize();

    auto* plate = engine::Sprite::createWithSpriteFrameName("bet_back.png");
    // The plate is as wide as the widget but starts 0.3 of that width to its left, so it spans
    // -0.3 to 0.7.
    ui_utils::place(plate, ui_utils::ANCHOR_BOTTOM_LEFT, -0.3f, 0, size);
    ui_utils::scale_to_width(plate, size.width);
    addChild(plate);
    // Taken unscaled, as the plate's children are placed in its own space. The icon's left edge at
    // 0.35 of the plate thus lands at 0.05 of the widget's width, and the amount at 0.54 lands at
    // 0.24.
    const engine::Size plateSize = plate->getContentSize();

    auto* gold = engine::Sprite::createWithSpriteFrameName("icon_altin.png");
    ui_utils::place(gold, ui_utils::ANCHOR_MIDDLE_LEFT, 0.35f, 0.5f, plateSize);
    ui_utils::scale_to_height(gold, 0.8f * plateSize.height);
    plate->addChild(gold);

    auto* amount = ui_utils::create_label(convert::format_chip(bet), 30);
    amount->setAlignment(engine::TextHAlignment::LEFT);
    amount->setTextColor(color::bet_text());
    ui_utils::place(amount, ui_utils::ANCHOR_MIDDLE_LEFT, 0.54f, 0.5f, plateSize);
    ui_utils::scale_to_height(amount, 0.6f * plateSize.height);
    plate->addChild(amount);

    auto* caption = ui_utils::create_label(Localization::localize("IB_BET"), 40);
    // Uses the widget's size, not the plate's, because the caption is a child of the widget.
    ui_utils::place(caption, ui_utils::ANCHOR_CENTER, 0.35f, 0.83f, size);
    ui_utils::scale_to_height(caption, 0.27f * size.height);
    addChild(caption);
    return true;
}

}  // namespace info_bar
