#pragma once

#include <memory>
#include <optional>
#include <string>

#include "draw_list_recorder.h"
#include "platform/companion/engine_companion.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_text_rasterizer.h"

class GameScene;

// The game set up as the desktop program sets itself up (a fresh data
// folder, the built asset tree, the SDL display, renderer, text and sound,
// the companion and the game's screen links), with the draw list recorder
// between the engine and the renderer. The match is started directly, as
// the splash does for a saved match.
namespace bench {

struct RigOptions {
    int width = 1920;
    int height = 1080;
    bool offscreen = true;
    bool keepPixels = false;
};

class GameRig {
  public:
    // Null (with a message) when there is no display or no asset tree.
    static std::unique_ptr<GameRig> create(const RigOptions& options);
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    // A new match as the first scene; false when it cannot be made.
    bool startMatch();
    // Where start-up time went, in milliseconds: the rig itself (display,
    // renderer, fonts, sound, companion), the startup layout, the preloads
    // (menu sheet, notifications, sound effects), the screen links with a
    // new match's documents, and the match's creation.
    struct StartTimes {
        double rigMs = 0, layoutMs = 0, preloadMs = 0, documentsMs = 0, matchMs = 0;
    };
    const StartTimes& startTimes() const { return times_; }

    engine::sdl::SdlDisplay& display() { return *display_; }
    engine::sdl::SdlRenderBackend& renderer() { return *renderer_; }
    DrawListRecorder& recorder() { return *recorder_; }
    std::string dataDir() const { return dataDir_; }

  private:
    GameRig() = default;

    std::string dataDir_;
    StartTimes times_;
    std::unique_ptr<engine::sdl::SdlDisplay> display_;
    std::unique_ptr<engine::sdl::SdlRenderBackend> renderer_;
    std::unique_ptr<DrawListRecorder> recorder_;
    std::unique_ptr<engine::sdl::SdlTextRasterizer> text_;
    std::unique_ptr<engine::sdl::SdlAudioBackend> audio_;
    std::optional<companion::EngineCompanion> companion_;
};

// The running match; null on any other screen.
GameScene* runningMatch();

// Current process figures from /proc/self: CPU seconds (user and system),
// and the peak resident memory in MB.
double cpuSeconds();
double peakResidentMb();

}  // namespace bench
