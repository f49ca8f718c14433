#include "platform/sdl/sdl_frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/engine/director.h"
#include "platform/engine/redraw.h"
#include "platform/engine/text_input.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/services/device.h"
#include "platform/services/log.h"

namespace engine::sdl {

namespace {

// After a stall (a debugger, a slow disk) actions jump ahead by at most
// this much more than the loop meant to sleep, rather than skipping whole
// animations.
constexpr double kLongestStep = 0.25;

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Events the engine hears as touches, keys or text.
bool isInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlFrameLoop::SdlFrameLoop(SdlDisplay& display, SdlRenderBackend& backend)
    : display_(display), backend_(backend), clock_(secondsNow) {}

void SdlFrameLoop::updateFrameSize() {
    int outputWidth = 0, outputHeight = 0;
    backend_.outputSize(outputWidth, outputHeight);
    // An output without area leaves the previous size and scale in force.
    if (outputWidth <= 0 || outputHeight <= 0) return;
    int windowWidth = outputWidth, windowHeight = outputHeight;
    if (display_.window()) SDL_GetWindowSize(display_.window(), &windowWidth, &windowHeight);
    // Output pixels per window unit: a 1920 pixel output in a 960 wide window gives 2. dispatch
    // passes both factors to the input handler.
    pixelsPerPointX_ =
        windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1;
    pixelsPerPointY_ =
        windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1;
    Director& director = Director::getInstance();
    const Size before = director.getFrameSize();
    const Size after(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
    director.setFrameSize(after.width, after.height);
    if ((before.width != after.width || before.height != after.height) && onFrameResized_) {
        onFrameResized_();
    }
    requestRedraw();
}

void SdlFrameLoop::syncTextInput() {
    const bool wanted = TextInput::isActive();
    // SDL is called just on a change; textInputOn_ starts false, which matches the
    // SDL_StopTextInput call in run.
    if (wanted == textInputOn_) return;
    textInputOn_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool SdlFrameLoop::dispatch(const SDL_Event& event) {
    Director& director = Director::getInstance();
    // Such a reset loses the contents of render targets, so a picture kept in one cannot be shown
    // again and has to be redrawn.
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        backend_.forgetKeptPicture();
        requestRedraw();
    }
    switch (input_.handle(event, pixelsPerPointX_, pixelsPerPointY_)) {
        case WindowChange::Quit:
            return false;
        case WindowChange::Resized:
            updateFrameSize();
            break;
        case WindowChange::Exposed:
            requestRedraw();
            break;
        case WindowChange::Background:
            if (director.isAnimating()) log("entering background");
            director.stopAnimation();
            break;
        case WindowChange::Foreground:
            // A foreground event while already animating must not set resumed_, as that would drop
            // the time since the last frame.
            if (!director.isAnimating()) {
                log("back in foreground");
                resumed_ = true;
            }
            director.startAnimation();
            requestRedraw();
            break;
        case WindowChange::ToggleFullscreen:
            display_.toggleFullscreen();
            break;
        case WindowChange::None:
            break;
    }
    return true;
}

void SdlFrameLoop::start(const LoopOptions& options) {
    // Text input starts switched on in SDL; it follows the text fields.
    SDL_StopTextInput();
    onFrameResized_ = options.onFrameResized;
    updateFrameSize();
    lastFrame_ = clock_();
    nextFrameAt_ = lastFrame_;
}

int SdlFrameLoop::run(const LoopOptions& options) {
    start(options);
    if (options.frames > 0) return runCounted(options);
#ifdef __EMSCRIPTEN__
    runInBrowser();
    return 0;
#else
    runInteractive();
    return saveScreenshot(options.screenshotPath);
#endif
}

int SdlFrameLoop::saveScreenshot(const std::string& path) {
    if (path.empty()) return 0;
    if (!backend_.saveScreenshot(path)) return 1;
    log("screenshot written to %s", path.c_str());
    return 0;
}

int SdlFrameLoop::runCounted(const LoopOptions& options) {
    Director& director = Director::getInstance();
    const int step = std::max(1, options.drawEvery);
    for (int frame = 0; frame < options.frames; frame += step) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (!dispatch(event)) return 0;
        }
        if (Device::isQuitRequested()) return 0;
        syncTextInput();
        input_.deliverMotion();
        const int frames = std::min(step, options.frames - frame);
        if (frames == 1) {
            director.mainLoop(Director::kFrameStep);
        } else {
            director.advance(static_cast<float>(frames) * Director::kFrameStep);
        }
    }
    // The last frame is drawn even if nothing changed in it.
    director.drawScene();
    return saveScreenshot(options.screenshotPath);
}

double SdlFrameLoop::waitTime(double now, double lastFrame, double nextFrameAt) const {
    const Director& director = Director::getInstance();
    if (!director.isAnimating()) return -1;
    const double untilFrame = std::max(0.0, nextFrameAt - now);
    // Held finger motion goes out with the next frame.
    if (director.needsRedraw() || input_.isMotionHeld()) return untilFrame;
    // For example, a frame due 0.5 s after the last one started, asked about 0.1 s later, leaves
    // 0.4 s to sleep.
    const double due = director.secondsUntilNextFrame();
    if (due < 0) return -1;
    // The director counts from the last frame's start; drawing it took some
    // of that time already.
    return std::max(due - (now - lastFrame), untilFrame);
}

double SdlFrameLoop::takeFrameTime(double now, double plannedWait) {
    if (resumed_) {
        // Time spent in the background does not count.
        lastFrame_ = now;
        resumed_ = false;
    }
    // A planned sleep counts in full; beyond it, a stall counts at most
    // kLongestStep.
    const double dt = std::min(now - lastFrame_, std::max(plannedWait, 0.0) + kLongestStep);
    lastFrame_ = now;
    nextFrameAt_ = now + Director::kFrameStep;
    return dt;
}

void SdlFrameLoop::catchUpBeforeInput(double plannedWait) {
    // The wait for this input belongs to what ran before it. Given to the
    // next frame instead, it would carry what the input starts (a tap's roll
    // of the dice, a press's zoom) that far at once: a press and its release
    // in one frame after a long wait would play a whole animation unseen.
    // Input between frames of a running animation is not worth a frame of
    // its own.
    Director& director = Director::getInstance();
    if (!director.isAnimating()) return;
    const double now = clock_();
    if (now - lastFrame_ < 2 * Director::kFrameStep) return;
    director.mainLoop(static_cast<float>(takeFrameTime(now, plannedWait)));
}

bool SdlFrameLoop::step(double plannedWait) {
    SDL_Event event;
    bool caughtUp = false;
    while (SDL_PollEvent(&event)) {
        if (!caughtUp && isInput(event)) {
            catchUpBeforeInput(plannedWait);
            caughtUp = true;
        }
        if (!dispatch(event)) return false;
    }
    if (Device::isQuitRequested()) return false;
    syncTextInput();
    Director& director = Director::getInstance();
    if (!director.isAnimating()) return true;

    const double now = clock_();
    // Frames follow the display rate at most, however fast input arrives.
    if (now < nextFrameAt_) return true;
    const double dt = takeFrameTime(now, plannedWait);
    input_.deliverMotion();
    director.mainLoop(static_cast<float>(dt));
    return true;
}

void SdlFrameLoop::runInteractive() {
    for (;;) {
        const double wait = waitTime(clock_(), lastFrame_, nextFrameAt_);
        // Sleeps until input arrives or the wait is over; the events stay
        // queued for the step.
        if (wait < 0) {
            SDL_WaitEvent(nullptr);
        } else if (wait > 0) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000.0)));
        }
        if (!step(wait)) return;
    }
}

#ifdef __EMSCRIPTEN__
void SdlFrameLoop::runInBrowser() {
    // The browser calls this before each of its frames and so sets their
    // pace; a frame runs when something is due, and the time the game had
    // nothing to do counts in full. The last argument keeps this call's
    // callers, and so every object of the game set up on their stack, in
    // place for the frames: the call does not return.
    emscripten_set_main_loop_arg(
        [](void* loop) {
            auto* self = static_cast<SdlFrameLoop*>(loop);
            const double now = self->clock_();
            const bool due = self->waitTime(now, self->lastFrame_, now) == 0;
            self->nextFrameAt_ = due ? now : std::numeric_limits<double>::infinity();
            if (!self->step(now - self->lastFrame_)) emscripten_cancel_main_loop();
        },
        this, 0, 1);
}
#endif

}  // namespace engine::sdl
