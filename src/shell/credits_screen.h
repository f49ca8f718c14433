#pragma once

#include "widgets/tarn_base_layer.h"

// The people behind the game, rolling up over black with the logo; any tap
// closes it.
class CreditsScreen : public TarnBaseLayer {
  public:
    static constexpr float kRollDuration = 15;

    static CreditsScreen* create();
    bool init() override;

    // Removes the layer.
    void clicked() override;

  protected:
    CreditsScreen() = default;
};
