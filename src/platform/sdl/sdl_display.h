#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

struct DisplayOptions {
    std::string title = "Backgammon";
    int width = 960;
    int height = 540;
    // No window at all: SDL's software renderer draws into a surface in
    // memory, which is what headless runs and tests use.
    bool offscreen = false;
};

// The place frames are drawn to: a resizable window with the accelerated
// renderer where the machine has one, or an offscreen surface. Owns SDL's
// video subsystem for its lifetime.
class SdlDisplay {
  public:
    // Null (with a log line saying why) when no window or renderer can be made.
    static std::unique_ptr<SdlDisplay> create(const DisplayOptions& options);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // The memory surface of the offscreen mode; null with a window.
    SDL_Surface* offscreenSurface() const { return surface_; }
    // Name of the renderer in use ("opengl", "software", ...).
    std::string rendererName() const;

    void toggleFullscreen();

  private:
    SdlDisplay() = default;
    bool open(const DisplayOptions& options);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
};

}  // namespace engine::sdl
