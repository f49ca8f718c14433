#pragma once

#include <cstdint>
#include <memory>

#include "support/stage.h"

namespace testing_support {

// A stage set up as the desktop program sets itself up: the built asset
// tree on the search paths, the game's design resolution and the fallback
// fonts, so that the game's own scenes find everything they load.
class GameStage : public Stage {
  public:
    explicit GameStage(std::unique_ptr<StageRenderer> renderer, std::uint32_t seed = 1);
};

}  // namespace testing_support
