/*
 * Builds the card of one day in the reward row. `init` stores the prize and the day, then stacks
 * the parts on the box, choosing them by how the day compares with today: past days get collected
 * marks and today gets a light. The light stays hidden until the scene calls `enableLight`, which
 * may be long after the card was made. Only the box is required; any other part whose picture is
 * missing is left out.
 */
#include "economy/daily_reward/reward_bar.h"

#include <algorithm>
#include <string>

#include "model/convert.h"
#include "pieces/bgp_preview.h"
#include "pieces/dice_3d.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/fit.h"
#include "widgets/info_bar/it_component.h"
#include "widgets/label_factory.h"
#include "widgets/titled_button.h"

namespace {

// Both shares are of the visible width, so the card keeps its proportions on any screen: a width
// of 1000 gives a card of 200 by 265.
constexpr float kCardWidthShare = 0.2f;
constexpr float kCardHeightShare = 0.265f;
constexpr float kObjectLift = 10;
constexpr float kObjectDepth = 2;
// 10 degrees every 0.3 seconds is a full turn in 36 steps, or 10.8 seconds.
constexpr float kLightTurn = 10;
constexpr float kLightStep = 0.3f;
// The brown of the buttons' titles: light texts would vanish on the light
// card.
constexpr engine::Color4B kCardText{97, 55, 47, 255};
// The line over the prize (its amount or its name), in shares of the card.
constexpr float kTopLineHeight = 0.15f;
constexpr float kPrizeNameHeight = 0.1f;
constexpr float kTopLineWidth = 0.9f;

}  // namespace

RewardBar* RewardBar::create(model::market_object item, int day, int today) {
    auto* card = new (std::nothrow) RewardBar();
    return engine::handOver(card, card && card->init(item, day, today));
}

// The prize and the day are stored first because the `add` methods read them from the members, and
// the content size is set before any part is scaled to it.
bool RewardBar::init(const model::market_object& reward, int cardDay, int today) {
    if (!engine::Node::init()) return false;
    item = reward;
    day = cardDay;
    const float width = ui_utils::visible_width();
    setContentSize({kCardWidthShare * width, kCardHeightShare * width});

    auto* box = ui_utils::create_picture_button("item_kutusu.png");
    if (!box) return false;
    // Touches pass on to the scroll view the card sits in.
    box->setSwallowTouches(false);
    box->setPressedActionEnabled(false);
    ui_utils::scale_to_width(box, getContentSize().width);
    ui_utils::place(box, ui_utils::kAnchorCenter, 0.5f, 0.5f, getContentSize());
    addChild(box);

    // With today at 3, day 2 gets the collected marks, day 3 the light and day 4 neither. A card
    // without a light ignores `enableLight`.
    if (day == today) addLight();
    addObject();
    addDayLabel();
    if (day < today) addCollectedMarks();
    return true;
}

void RewardBar::addLight() {
    auto* picture = engine::Sprite::createWithSpriteFrameName("arkaisik.png");
    if (!picture) return;
    picture->setName(kLightName);
    ui_utils::scale_to_width(picture, getContentSize().width);
    ui_utils::place(picture, ui_utils::kAnchorCenter, 0.5f, 0.53f, getContentSize());
    picture->setVisible(false);
    addChild(picture);
    light = picture;
}

// The light turns only once it is shown: a hidden one would keep the frames
// coming for nothing.
void RewardBar::enableLight() {
    // A second call returns here; otherwise another endless rotation would be added to the first
    // and the light would turn faster.
    if (!light || light->isVisible()) return;
    light->setVisible(true);
    light->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(kLightStep, kLightTurn)));
}

// Adds the prize's picture, preview or mesh, and the line above it: an amount for credits, a name
// for everything else.
void RewardBar::addObject() {
    const engine::Size size = getContentSize();
    engine::Node* object = nullptr;
    float widthShare = 0.6f;
    float fy = 0.62f;
    switch (item.type) {
        case model::KIND_CREDITS:
            // The asset number picks the picture: 3 gives "gold3.png".
            object = engine::Sprite::createWithSpriteFrameName(
                "gold" + std::to_string(item.asset_id) + ".png");
            fy = 0.5f;
            break;
        case model::KIND_CHECKER:
            object = info_bar::BGPPreview::create(item.asset_id);
            break;
        case model::KIND_BOARD:
            object = engine::Sprite::createWithSpriteFrameName(
                "tahta/tahta_market" + std::to_string(item.asset_id) + ".png");
            break;
        case model::KIND_DICE:
            object = Dice3D::create(Dice3D::kMeshFile, Dice3D::textureFile(item.asset_id));
            widthShare = 0.5f;
            break;
        // An unknown kind leaves `object` null, so the picture is skipped and the card is still
        // built.
        default:
            break;
    }
    if (object) {
        object->setName(kObjectName);
        // Lifts the object out of the normal child order; the collected marks have to use the same
        // depth to be seen over it.
        object->setGlobalZOrder(kObjectDepth);
        ui_utils::scale_to_width(object, widthShare * size.width);
        // A mesh is drawn centred on its node's origin, so its anchor stays at
        // the origin; pictures and previews are placed by their middle.
        const bool mesh = dynamic_cast<engine::MeshNode*>(object) != nullptr;
        ui_utils::place(object, mesh ? ui_utils::kAnchorBottomLeft : ui_utils::kAnchorCenter, 0.5f,
                        fy, size);
        object->setPositionZ(kObjectLift);
        addChild(object);
    }
    // Items end here with their name; what follows is the credit amount only.
    if (item.type != model::KIND_CREDITS) {
        addPrizeName();
        return;
    }
    // A negative price is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    auto* price = info_bar::ITComponent::create(
        "icon_altin.png",
        convert::format_chip(static_cast<unsigned long>(std::max(0, item.price))));
    if (!price) return;
    price->setName("price");
    // The label belongs to the component and is found by name; if it isn't there, the amount keeps
    // its own colour.
    if (auto* amount = dynamic_cast<engine::Label*>(price->getChildByName("unitLabel"))) {
        amount->setTextColor(kCardText);
    }
    // Large enough to read on the week's small cards, never wider than one.
    ui_utils::scale_to_height(price, kTopLineHeight * size.height);
    // Height decides the size first, and only an amount that then exceeds 0.9 of the card is
    // scaled down to that width.
    if (ui_utils::scaled_size(price).width > kTopLineWidth * size.width) {
        ui_utils::scale_to_width(price, kTopLineWidth * size.width);
    }
    ui_utils::place(price, ui_utils::kAnchorCenter, 0.5f, 0.86f, size);
    addChild(price, 1);
}

// An item prize says what it is where a credit prize shows its amount.
void RewardBar::addPrizeName() {
    const char* key = item.type == model::KIND_DICE      ? "DICE"
                      : item.type == model::KIND_CHECKER ? "CHECKER"
                                                         : "BOARD";
    auto* name = ui_utils::create_label(Localization::localize(key), 25);
    if (!name) return;
    name->setName(kPrizeName);
    name->setTextColor(kCardText);
    const engine::Size size = getContentSize();
    ui_utils::scale_to_height(name, kPrizeNameHeight * size.height);
    if (ui_utils::scaled_size(name).width > kTopLineWidth * size.width) {
        ui_utils::scale_to_width(name, kTopLineWidth * size.width);
    }
    // The same centre as the credit amount, so the top lines of all cards in the row are level.
    ui_utils::place(name, ui_utils::kAnchorCenter, 0.5f, 0.86f, size);
    addChild(name, 1);
}

// Uses a titled button merely as a picture with text on it; no click listener is attached.
void RewardBar::addDayLabel() {
    auto* label = ui_utils::create_titled_button(
        "fiyat_arka.png", Localization::localize("NTH_DAY", std::to_string(day)), 25);
    if (!label) return;
    label->setName("dayLabel");
    // Like the box, it lets touches through, so a drag that starts on the label still scrolls the
    // row.
    label->setSwallowTouches(false);
    ui_utils::scale_to_width(label, 0.8f * getContentSize().width);
    ui_utils::place(label, ui_utils::kAnchorCenter, 0.5f, 0.16f, getContentSize());
    addChild(label, 1);
}

void RewardBar::addCollectedMarks() {
    const engine::Size size = getContentSize();
    // Drawn in this order, so the tick comes after the cover that spans 0.94 of the card's width.
    const struct {
        const char* picture;
        const char* name;
        float widthShare;
    } marks[] = {{"bitirilen_gun_kararti.png", "collected", 0.94f},
                 {"onceki_gun_onay.png", "tick", 0.5f}};
    for (const auto& mark : marks) {
        auto* sprite = engine::Sprite::createWithSpriteFrameName(mark.picture);
        // A missing picture drops only its own mark.
        if (!sprite) continue;
        sprite->setName(mark.name);
        ui_utils::scale_to_width(sprite, mark.widthShare * size.width);
        ui_utils::place(sprite, ui_utils::kAnchorCenter, 0.5f, 0.5f, size);
        // Over the object, which draws at its own depth.
        sprite->setGlobalZOrder(kObjectDepth);
        // One unit nearer than the object, 11 against 10. The child order of 2 below also puts the
        // marks above the top line and the day label, which have 1.
        sprite->setPositionZ(kObjectLift + 1);
        addChild(sprite, 2);
    }
}
