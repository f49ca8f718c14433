#pragma once

#include "widgets/info_bar/click_callback.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
}  // namespace engine

// Asks whether to forfeit the match. Modal: it dims the table and swallows
// every touch. It only reports the pressed button; the match scene removes
// it (cancel) or leaves the match (forfeit).
class ExitPopup : public TarnBaseLayer {
  public:
    enum TAG {
        TAG_CANCEL = 14,
        TAG_FORFEIT = 24,
    };

    // The name the match finds the popup by.
    static constexpr const char* NAME = "exitPopup";

    static ExitPopup* create();
    bool init() override;

    // Run with the pressed button; the match scene sets it.
    info_bar::ClickCallback callback;

  protected:
    ExitPopup() = default;
};
