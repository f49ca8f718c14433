#pragma once

#include <string>

#include "platform/companion/ad_countdown_overlay.h"
#include "platform/companion/desktop_companion.h"
#include "platform/companion/engine_timer.h"

namespace companion {

// The desktop companion as the game runs it: delays on the engine's
// scheduler and the video countdown over the running scene. Create it after
// the director and before the first scene; it serves the game while it lives.
class EngineCompanion {
  public:
    EngineCompanion(const CompanionSettings& settings, const std::string& fontFile)
        : overlay_(fontFile), companion_(settings, timer_, overlay_) {}

  private:
    // Declared before the companion, which uses them, so they outlive it.
    EngineTimer timer_;
    AdCountdownOverlay overlay_;
    DesktopCompanion companion_;
};

}  // namespace companion
