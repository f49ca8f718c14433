#pragma once

#include "platform/engine/node.h"
#include "widgets/info_bar/click_callback.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace info_bar {

// The player's credits as gold chips, with a button to buy more:
// 0.25 W x 0.05 W.
class ChipBar : public engine::Node {
  public:
    static constexpr int kBuyTag = 2;

    static ChipBar* create(unsigned long credits);
    using engine::Node::init;
    bool init(unsigned long credits);

    // Builds the bar; init calls it once.
    void drawChipBar();
    void updateCredits(unsigned long credits);

    unsigned long getCredits() const { return credits_; }
    // The buy button reacts, or is dimmed and does not, while there is no way
    // to get more credits.
    void setBuyAvailable(bool available);
    bool isBuyAvailable() const;

    // Runs when a touch ends on the buy button.
    ClickCallback onClick;

  protected:
    ChipBar() = default;

  private:
    unsigned long credits_ = 0;
    engine::Label* progressText_ = nullptr;
    engine::Button* buy_ = nullptr;
};

}  // namespace info_bar
