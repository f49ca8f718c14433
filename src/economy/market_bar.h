#pragma once

#include <functional>

#include "model/market_object.h"
#include "platform/engine/node.h"

namespace engine {
class Button;
}  // namespace engine

// A market card: the item (board picture, checker pair or die) in its box
// and a tag below it that shows the price, "SOLD" or the level that unlocks
// it. The display card shows the item alone.
class MarketBar : public engine::Node {
  public:
    // A shop card; pressing the price tag of an available item that is not
    // owned runs onSelect with it.
    static MarketBar* create(model::market_object item, bool available, bool owned);
    // A display card: the box and the item, nothing to press.
    static MarketBar* create(model::market_object item);
    using engine::Node::init;
    bool init(const model::market_object& item, bool available, bool owned);
    bool initDisplay(const model::market_object& item);

    // The item's show: the checker pair tumbles, the die rolls to a random
    // face; boards have none.
    void animate();

    // Draws the card at that global depth, among nodes of other depths (a
    // popup's cards above its panel): the box and the tag at `depth`, the
    // item and the lock above them, as they stand on a card at depth 0.
    void setDrawDepth(float depth);

    const model::market_object& getItem() const { return item; }
    bool isAvailable() const { return available; }
    bool isOwned() const { return owned; }

    std::function<void(model::market_object)> onSelect;

  protected:
    MarketBar() = default;

  private:
    bool initCard(const model::market_object& card);
    engine::Node* addObject(float fy);
    engine::Button* addTag(const char* picture);
    void addPriceTag();
    void addLock();

    model::market_object item;
    bool available = false;
    bool owned = false;
    engine::Node* object = nullptr;
    engine::Node* lock = nullptr;
};
