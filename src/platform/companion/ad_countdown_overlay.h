#pragma once

#include <string>

#include "platform/companion/rewarded_ad_simulator.h"
#include "platform/engine/ref.h"

namespace engine {
class Label;
class LayerColor;
}  // namespace engine

namespace companion {

// The simulated video: a dark layer over the running scene with the seconds
// left, which takes every touch while it is up so the game cannot be played
// behind it.
class AdCountdownOverlay : public AdCountdownView {
  public:
    explicit AdCountdownOverlay(std::string fontFile);
    ~AdCountdownOverlay() override;
    AdCountdownOverlay(const AdCountdownOverlay&) = delete;
    AdCountdownOverlay& operator=(const AdCountdownOverlay&) = delete;

    void showCountdown(int secondsLeft) override;
    void hideCountdown() override;

    static constexpr const char* kNodeName = "companion_ad_overlay";

  private:
    // The overlay in the running scene, made when it is missing there.
    bool attach();

    std::string fontFile_;
    engine::RefPtr<engine::LayerColor> layer_;
    engine::Label* seconds_ = nullptr;  // a child of layer_
};

}  // namespace companion
