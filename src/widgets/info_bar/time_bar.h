#pragma once

#include <cstdint>

#include "platform/engine/node.h"
#include "widgets/info_bar/click_callback.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace info_bar {

// The countdown to the next daily reward beside its gift (0.25 W x 0.08 W);
// a full day is the whole bar. When the time is up the gift grows and bounces
// to say the reward is waiting.
class TimeBar : public engine::Node {
  public:
    static constexpr int kTickTag = 1234;
    static constexpr int kGiftTag = 0;
    static constexpr std::int32_t kSecondsPerDay = 86400;

    static TimeBar* create(std::int32_t seconds);
    using engine::Node::init;
    bool init(std::int32_t seconds);

    // Builds the bar on the first call; afterwards animates the fill only.
    void drawProgressBar();
    // Writes "ShowRewardAvailable" to the log.
    void showRewardAvailable();

    std::int32_t getSeconds() const { return seconds_; }
    // How far the waiting gift reaches above the bar's top at the height of
    // its bounce, in the bar's units: the room its owner leaves above it.
    float giftRise() const;

    // Runs when a touch ends on the gift.
    ClickCallback onClick;

  protected:
    TimeBar() = default;

  private:
    void tick();
    void showGiftWaiting();

    std::int32_t seconds_ = 0;
    engine::Sprite* background_ = nullptr;
    engine::ProgressTimer* fill_ = nullptr;
    engine::Button* gift_ = nullptr;
    engine::Label* timeText_ = nullptr;
};

}  // namespace info_bar
