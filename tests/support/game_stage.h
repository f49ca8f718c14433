#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/companion/engine_companion.h"
#include "support/stage.h"

namespace testing_support {

struct GameStageOptions {
    std::uint32_t seed = 1;
    // As the desktop program starts by default: rewarded videos simulated.
    companion::CompanionSettings companion;
};

// A stage set up as the desktop program sets itself up: the built asset
// tree on the search paths, the game's design resolution and fallback
// fonts, and the desktop companion (analytics, rewarded videos and
// notifications kept in the stage's data folder), so that the game's own
// scenes find everything they load and call.
class GameStage : public Stage {
  public:
    explicit GameStage(std::unique_ptr<StageRenderer> renderer,
                       const GameStageOptions& options = {});
    ~GameStage();

  private:
    std::optional<companion::EngineCompanion> companion_;
};

}  // namespace testing_support
