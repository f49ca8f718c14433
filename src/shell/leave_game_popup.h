#pragma once

#include <functional>

#include "widgets/tarn_base_layer.h"

// The question the back key asks on the main menu: leave the game, or stay.
// It answers once and removes itself.
class LeaveGamePopup : public TarnBaseLayer {
  public:
    static constexpr int kStayTag = 14;
    static constexpr int kLeaveTag = 24;

    static LeaveGamePopup* create();
    bool init() override;

    // Called with true when the player leaves, false when they stay.
    std::function<void(bool leave)> onAnswer;
    void answer(bool leave);

  protected:
    LeaveGamePopup() = default;

  private:
    bool answered = false;
};
