/*
 * Builds the surroundings a match needs, hands them to the engine's process-wide singletons and
 * withdraws them again at the end. create() goes from paths and log to display, renderer,
 * recorder, text and sound, since the later parts are built from the earlier ones or registered
 * after them. startMatch() relies on that finished set-up and times each of its phases. The free
 * functions at the end read the running scene and the process's own figures, and need no rig
 * object.
 */
#include "game_rig.h"

#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/desktop_paths.h"
#include "app/desktop_setup.h"
#include "app/game_start.h"
#include "bench_scene_data.h"
#include "match/game_scene.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "shell/preload.h"
#include "shell/startup_layout.h"

namespace bench {

namespace {

double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

std::unique_ptr<GameRig> GameRig::create(const RigOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<GameRig> rig(new GameRig());
    rig->dataDir_ = makeTempDir();
    auto& files = engine::FileUtils::getInstance();
    files.setWritablePath(rig->dataDir_);
    engine::Log::setFile(rig->dataDir_ + "backgammon.log");
    const std::string root = app::findAssetRoot();
    if (root.empty()) {
        std::fprintf(stderr, "no asset tree beside the program\n");
        return nullptr;
    }
    files.setDefaultResourceRootPath(root);
    files.setSearchPaths(app::assetSearchPaths());

    engine::sdl::DisplayOptions display;
    display.width = options.width;
    display.height = options.height;
    display.offscreen = options.offscreen;
    rig->display_ = engine::sdl::SdlDisplay::create(display);
    if (!rig->display_) {
        std::fprintf(stderr, "no display\n");
        return nullptr;
    }
    rig->renderer_ = std::make_unique<engine::sdl::SdlRenderBackend>(
        rig->display_->renderer(), rig->display_->offscreenSurface(), false);
    // The recorder keeps a reference to the renderer, so the renderer must outlive it; the
    // members' declaration order ensures this, as destruction runs in reverse.
    rig->recorder_ = std::make_unique<DrawListRecorder>(*rig->renderer_, options.keepPixels);
    rig->text_ = std::make_unique<engine::sdl::SdlTextRasterizer>();
    rig->text_->setFallbackFonts(app::fallbackFonts());
    rig->audio_ = engine::sdl::SdlAudioBackend::create();
    engine::AudioEngine::setBackend(rig->audio_.get());

    auto& director = engine::Director::getInstance();
    director.setRenderBackend(rig->recorder_.get());
    director.setTextRasterizer(rig->text_.get());
    // The frame size comes from what the renderer reports, not from the requested options, so the
    // director works with the real output.
    int width = 0, height = 0;
    rig->renderer_->outputSize(width, height);
    director.setFrameSize(static_cast<float>(width), static_cast<float>(height));
    rig->companion_.emplace(companion::CompanionSettings{}, app::kCompanionFont);
    rig->times_.rigMs = msSince(started);
    return rig;
}

// The singletons were given raw pointers to this rig's members, so they are cleared here, before
// the members themselves are destroyed. This also runs when create() gives up halfway; companion_
// is then still empty and its reset does nothing.
GameRig::~GameRig() {
    auto& director = engine::Director::getInstance();
    director.reset();
    companion_.reset();
    engine::AudioEngine::setBackend(nullptr);
    director.setTextRasterizer(nullptr);
    director.setRenderBackend(nullptr);
    engine::Log::setFile("");
}

bool GameRig::startMatch() {
    auto phase = std::chrono::steady_clock::now();
    // Stores the time since the previous call and restarts the clock, so the phases follow one
    // another without overlap.
    const auto timed = [&phase](double& ms) {
        ms = msSince(phase);
        phase = std::chrono::steady_clock::now();
    };
    shell::apply_startup_layout();
    timed(times_.layoutMs);
    preload::preload();
    timed(times_.preloadMs);
    app::installGameLinks();
    GameScene::setDefaults();
    timed(times_.documentsMs);
    engine::Scene* scene = GameScene::createScene();
    timed(times_.matchMs);
    if (!scene) return false;
    engine::Director::getInstance().runWithScene(scene);
    return true;
}

GameScene* runningMatch() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // Gives null when there is no scene, no child of that name, or a child of another type.
    return scene ? dynamic_cast<GameScene*>(scene->getChildByName("gameScene")) : nullptr;
}

// Both fields count clock ticks, so their sum is divided by the ticks per second: 250 ticks at 100
// a second are 2.5 s.
double cpuSeconds() {
    return static_cast<double>(selfStatField(14) + selfStatField(15)) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The kernel gives this figure in kB. substr(6) drops the label, and stod skips the blanks
        // and stops before the unit, so 204800 kB becomes 200 MB. Without such a line the result
        // is 0.
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

}  // namespace bench
