/*
 * Builds the card for one item, either for show alone or with a tag that tells its state and may
 * be pressed to buy. Both kinds start in initCard, which fixes the size that the parts are then
 * scaled and placed against. The shop card stores available and owned before adding parts, because
 * addTag picks its text from them. A press on a price tag leaves through onSelect; a press on the
 * box just plays the item's animation.
 */
#include "economy/market_bar.h"

#include <cstdio>
#include <new>
#include <string>

#include "model/convert.h"
#include "pieces/bgp_preview.h"
#include "pieces/dice_3d.h"
#include "platform/engine/label.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/services/random.h"
#include "services/localization.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/info_bar/it_component.h"
#include "widgets/label_factory.h"
#include "widgets/titled_button.h"

namespace {

// Both shares are of the visible width, so the card keeps its shape on any screen: a width of 1000
// gives a card of 200 by 265.
constexpr float kCardWidthShare = 0.2f;
constexpr float kCardHeightShare = 0.265f;
constexpr char kBoxPicture[] = "item_kutusu.png";
constexpr char kObjectName[] = "object";
constexpr char kPriceName[] = "price";
constexpr float kObjectDepth = 2;
constexpr float kObjectLift = 10;
// Greater than kObjectLift, so the lock lies in front of the item.
constexpr float kLockLift = 12;

// The node and everything below it at that global depth.
void set_depth_below(engine::Node* node, float depth) {
    node->setGlobalZOrder(depth);
    // A node's global depth is not passed on to its children, so the whole branch is walked.
    for (engine::Node* child : node->getChildren()) set_depth_below(child, depth);
}

engine::Color3B tint(const engine::Color4B& colour) {
    return {colour.r, colour.g, colour.b};
}

// The item's model: a board picture, a checker pair or a die; nothing for a
// kind the market does not sell.
engine::Node* create_object(const model::market_object& item) {
    switch (item.type) {
        case model::KIND_BOARD: {
            // Asset 3 gives "tahta/tahta_market3.png". The fixed text and the longest int need 34
            // bytes with the terminator, well within the buffer.
            char file[64];
            std::snprintf(file, sizeof file, "tahta/tahta_market%d.png", item.asset_id);
            return engine::Sprite::create(file);
        }
        case model::KIND_CHECKER:
            return info_bar::BGPPreview::create(item.asset_id);
        case model::KIND_DICE:
            return Dice3D::create(Dice3D::kMeshFile, Dice3D::textureFile(item.asset_id));
        default:
            return nullptr;
    }
}

float object_width_share(int kind) {
    return kind == model::KIND_DICE ? 0.5f : 0.6f;
}

}  // namespace

MarketBar* MarketBar::create(model::market_object item, bool available, bool owned) {
    auto* card = new (std::nothrow) MarketBar();
    return engine::handOver(card, card && card->init(item, available, owned));
}

MarketBar* MarketBar::create(model::market_object item) {
    auto* card = new (std::nothrow) MarketBar();
    // A display card leaves available and owned at false, so isAvailable and isOwned say nothing
    // about its item.
    return engine::handOver(card, card && card->initDisplay(item));
}

bool MarketBar::initCard(const model::market_object& card) {
    if (!engine::Node::init()) return false;
    item = card;
    const float width = ui_utils::visible_width();
    // Must precede any child, since boxes, items and tags are all measured against this size.
    setContentSize({kCardWidthShare * width, kCardHeightShare * width});
    return true;
}

bool MarketBar::initDisplay(const model::market_object& card) {
    if (!initCard(card)) return false;
    auto* box = engine::Sprite::createWithSpriteFrameName(kBoxPicture);
    if (!box) return false;
    ui_utils::scale_to_width(box, getContentSize().width);
    ui_utils::place(box, ui_utils::kAnchorCenter, 0.5f, 0.5f, getContentSize());
    addChild(box);
    // Centred, as there is no tag to leave room for; the shop card puts the item at 0.62. An item
    // that cannot be made does not fail the card, while a missing box does.
    addObject(0.5f);
    return true;
}

bool MarketBar::init(const model::market_object& card, bool isAvailable, bool isOwned) {
    if (!initCard(card)) return false;
    available = isAvailable;
    owned = isOwned;

    auto* box = ui_utils::create_picture_button(kBoxPicture);
    if (!box) return false;
    // Touches pass on to the scroll view the card sits in.
    box->setSwallowTouches(false);
    box->setPressedActionEnabled(false);
    ui_utils::scale_to_width(box, getContentSize().width);
    ui_utils::place(box, ui_utils::kAnchorCenter, 0.5f, 0.5f, getContentSize());
    box->addClickEventListener([this](engine::Button*) {
        if (available) animate();
    });
    addChild(box);

    addObject(0.62f);
    // Being locked comes before being owned: a card with both states shows its level and lock, not
    // "SOLD".
    if (!available) {
        const engine::Color3B locked = tint(color::not_available_tint());
        box->setColor(locked);
        if (object) object->setColor(locked);
        addLock();
    } else if (owned) {
        addTag("button_kullan.png");
        // An owned item plays its show once as soon as the card is built.
        animate();
    } else {
        addPriceTag();
    }
    return true;
}

engine::Node* MarketBar::addObject(float fy) {
    object = create_object(item);
    if (!object) return nullptr;
    object->setName(kObjectName);
    object->setGlobalZOrder(kObjectDepth);
    // On a card 200 wide a die takes 100, a board picture or checker pair 120.
    ui_utils::scale_to_width(object, object_width_share(item.type) * getContentSize().width);
    // A mesh is drawn centred on its node's origin, so its anchor stays at
    // the origin; pictures and previews are placed by their middle.
    const bool mesh = dynamic_cast<engine::MeshNode*>(object) != nullptr;
    ui_utils::place(object, mesh ? ui_utils::kAnchorBottomLeft : ui_utils::kAnchorCenter, 0.5f, fy,
                    getContentSize());
    object->setPositionZ(kObjectLift);
    addChild(object);
    return object;
}

engine::Button* MarketBar::addTag(const char* picture) {
    engine::Button* tag = nullptr;
    // Tests the states in the same order as init, so the text agrees with the picture passed in. A
    // tag with a price gets no title here; addPriceTag puts the price on it.
    if (!available) {
        tag = ui_utils::create_titled_button(
            picture, Localization::localize("MB_LEVEL", std::to_string(item.req_level)), 20);
    } else if (owned) {
        tag = ui_utils::create_titled_button(picture, Localization::localize("SOLD"), 25);
    } else {
        tag = ui_utils::create_picture_button(picture);
    }
    if (!tag) return nullptr;
    ui_utils::scale_to_width(tag, 0.8f * getContentSize().width);
    ui_utils::place(tag, ui_utils::kAnchorCenter, 0.5f, 0.16f, getContentSize());
    addChild(tag);
    return tag;
}

void MarketBar::addPriceTag() {
    auto* tag = addTag("fiyat_arka.png");
    if (!tag) return;
    // The price becomes a child of the tag, so it is measured in the tag's unscaled size.
    const engine::Size& area = tag->getContentSize();
    engine::Node* price = nullptr;
    if (item.price == 0) {
        price = ui_utils::create_label(Localization::localize("FREE"), 30);
        ui_utils::scale_to_height(price, 0.6f * area.height);
    } else {
        // The tag's scale is divided out because it applies to the price as well: on a card 200
        // wide with a tag at scale 0.5, the price is made 240 wide and shows as 120.
        price = info_bar::ITComponent::create(
            "icon_altin.png", convert::format_chip(static_cast<unsigned long>(item.price)));
        // 0.6 of the card's width, in the tag's own units.
        ui_utils::scale_to_width(price, 0.6f * getContentSize().width / tag->getScale());
    }
    if (price) {
        price->setName(kPriceName);
        ui_utils::place(price, ui_utils::kAnchorCenter, 0.5f, 0.5f, area);
        tag->addChild(price);
    }
    // Tags for owned and locked items get no listener, so pressing them buys nothing. onSelect is
    // set after the card is created and is therefore tested at the press.
    tag->addClickEventListener([this](engine::Button*) {
        if (onSelect) onSelect(item);
    });
}

void MarketBar::addLock() {
    // Reached with available false, so the tag carries the level that unlocks the item.
    addTag("fiyat_arka.png");
    lock = engine::Sprite::createWithSpriteFrameName("kilit.png");
    if (!lock) return;
    ui_utils::scale_to_width(lock, 0.14f * getContentSize().width);
    ui_utils::place(lock, ui_utils::kAnchorCenter, 0.83f, 0.87f, getContentSize());
    lock->setPositionZ(kLockLift);
    addChild(lock, 1);
}

void MarketBar::setDrawDepth(float depth) {
    setGlobalZOrder(depth);
    // At depth 10 the item goes to 12 and the lock to 13. At depth 0 the item gets 2, the value
    // addObject gave it. Either part may be missing.
    if (object) set_depth_below(object, depth + kObjectDepth);
    if (lock) set_depth_below(lock, depth + kObjectDepth + 1);
}

void MarketBar::animate() {
    // Both casts give null for a board picture and for a missing item, so the call then does
    // nothing.
    if (auto* preview = dynamic_cast<info_bar::BGPPreview*>(object)) {
        preview->animate();
    } else if (auto* die = dynamic_cast<Dice3D*>(object)) {
        die->animateToFace(engine::Random::uniformInt(1, 6), {});
    }
}
