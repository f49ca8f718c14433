/*
 * Fills the stage options from the game's own design size and asset paths, then adds the fallback
 * fonts and the companion once the base stage exists.
 */
#include "support/game_stage.h"

#include "app/desktop_paths.h"
#include "app/desktop_setup.h"
#include "shell/startup_layout.h"

namespace testing_support {

namespace {

StageOptions gameOptions(std::uint32_t seed) {
    StageOptions options;
    options.designWidth = shell::kDesignWidth;
    options.designHeight = shell::kDesignHeight;
    options.seed = seed;
    options.resourceRoot = app::findAssetRoot();
    options.searchPaths = app::assetSearchPaths();
    return options;
}

}  // namespace

GameStage::GameStage(std::unique_ptr<StageRenderer> renderer, const GameStageOptions& options)
    : Stage(std::move(renderer), gameOptions(options.seed)) {
    this->renderer().text().setFallbackFonts(app::fallbackFonts());
    companion_.emplace(options.companion, app::kCompanionFont);
}

// As in the desktop program, the scenes go while the companion still serves.
GameStage::~GameStage() {
    // The base destructor runs only after companion_ is gone, so the stage has to be finished
    // here, while the companion can still answer calls from the scenes.
    finish();
    companion_.reset();
}

}  // namespace testing_support
