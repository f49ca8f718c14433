#pragma once

#include <functional>

#include "widgets/tarn_base_layer.h"

// The notice that the credits do not pay for what the player chose, with a
// way to the market. It answers once and removes itself.
class NoMoneyPopup : public TarnBaseLayer {
  public:
    static constexpr int kMarketTag = 24;
    static constexpr int kOkayTag = 14;
    // The answers: the market, or only closing the notice.
    static constexpr int kAnswerMarket = 0;
    static constexpr int kAnswerOkay = 1;

    // The flag has no effect.
    static NoMoneyPopup* create(bool fromMenu);
    using TarnBaseLayer::init;
    bool init(bool fromMenu);

    std::function<void(int answer)> onAnswer;

  protected:
    NoMoneyPopup() = default;

  private:
    void answer(int value);
    bool answered = false;
};
