#include "platform/sdl/sdl_display.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/services/log.h"

namespace engine::sdl {

std::unique_ptr<SdlDisplay> SdlDisplay::create(const DisplayOptions& options) {
    std::unique_ptr<SdlDisplay> display(new SdlDisplay);
    if (!display->open(options)) return nullptr;
    return display;
}

namespace {

// The offscreen mode needs SDL's event queue but no display: the offscreen
// video driver, or the dummy one where SDL was built without it.
bool startVideo(bool offscreen) {
    if (!offscreen) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    for (const char* driver : {"offscreen", "dummy"}) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    return false;
}

// Whether the machine has a graphics device to draw with. Without one,
// OpenGL is a software rasteriser that maps tens of megabytes of compiler
// and driver and does the same work SDL's own software renderer does; the
// window then draws in software and presents its surface directly. SDL's
// SDL_RENDER_DRIVER hint, when given, decides instead.
bool drawsWithGraphicsDevice() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return true;
#ifdef __linux__
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

bool SdlDisplay::open(const DisplayOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        log("display: invalid frame size %dx%d", options.width, options.height);
        return false;
    }
    // Smooth scaling for sprites drawn at other than their pixel size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The first click into an inactive window is a touch like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!startVideo(options.offscreen)) {
        log("display: SDL video could not start: %s", SDL_GetError());
        return false;
    }
    videoStarted_ = true;

    if (options.offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            log("display: offscreen surface failed: %s", SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
#ifdef __EMSCRIPTEN__
        // The page sizes the canvas; its pixels follow devicePixelRatio.
        constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
        constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE;
#endif
        window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, kWindowFlags);
        if (!window_) {
            log("display: window failed: %s", SDL_GetError());
            return false;
        }
        if (drawsWithGraphicsDevice()) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            if (!renderer_) {
                log("display: no accelerated renderer (%s), using software", SDL_GetError());
            }
        } else {
            log("display: no graphics device, drawing in software");
            // The window's own surface, not one more texture of an OpenGL
            // context, receives the frames.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        log("display: renderer failed: %s", SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    log("display: %dx%d, renderer %s", options.width, options.height, rendererName().c_str());
    return true;
}

SdlDisplay::~SdlDisplay() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlDisplay::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "none";
    return info.name;
}

void SdlDisplay::toggleFullscreen() {
    if (!window_) return;
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log("display: full screen switch failed: %s", SDL_GetError());
    }
}

}  // namespace engine::sdl
