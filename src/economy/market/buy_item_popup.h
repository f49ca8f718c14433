#pragma once

#include <functional>

#include "model/market_object.h"
#include "widgets/tarn_base_layer.h"

// Asks the player to confirm a purchase, showing the item and its price. It
// answers once and removes itself.
class BuyItemPopup : public TarnBaseLayer {
  public:
    static constexpr int kAnswerBuy = 0;
    static constexpr int kAnswerCancel = 1;
    static constexpr const char* kBuyName = "buyButton";
    static constexpr const char* kCancelName = "cancelButton";

    static BuyItemPopup* create(model::market_object item, unsigned long price);
    using TarnBaseLayer::init;
    bool init(const model::market_object& item, unsigned long price);

    std::function<void(model::market_object item, int answer)> onAnswer;

  protected:
    BuyItemPopup() = default;

  private:
    void answer(int value);

    model::market_object item;
    bool answered = false;
};
