#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/sdl/sdl_input.h"

namespace engine::sdl {

class SdlDisplay;
class SdlRenderBackend;

struct LoopOptions {
    // With a count, exactly that many frames of 1/60 s run back to back (no
    // waiting, no real time), the last one is drawn, and the loop ends:
    // headless runs and screenshots are the same on every machine.
    int frames = 0;
    // With a count: the picture is built after every this many frames (and
    // after the last); the frames between advance the game unseen.
    int drawEvery = 1;
    // The last frame is saved there when the loop ends (not when empty).
    std::string screenshotPath;
    // Runs each time the frame takes a new size (the window was resized or
    // its pixel density changed), before the next frame is drawn: where the
    // running scene is fitted to the new shape.
    std::function<void()> onFrameResized;
};

// Drives the director from SDL events. A frame is drawn only when the
// director reports a change or something moves; otherwise the loop sleeps
// in SDL_WaitEventTimeout until the next timer is due or input arrives, so
// an idle table costs next to nothing. In the background nothing advances.
class SdlFrameLoop {
  public:
    SdlFrameLoop(SdlDisplay& display, SdlRenderBackend& backend);

    // Returns the process exit status: 0, or 1 when the screenshot could not
    // be written.
    int run(const LoopOptions& options);

    // What run() does before its first step: the frame's size read, the
    // clock started.
    void start(const LoopOptions& options);
    // The events waiting, then a frame unless the last one was less than a
    // display frame ago; `plannedWait` is how long the caller meant to wait
    // for it (that time counts in full; negative: it waited for input).
    // False when the program should end.
    bool step(double plannedWait);
    // Where the loop reads the time, in seconds; by default the performance
    // counter.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

  private:
    int runCounted(const LoopOptions& options);
    // Sleeps while nothing is due and steps until the window closes.
    void runInteractive();
#ifdef __EMSCRIPTEN__
    // The browser's frames drive the steps; does not return.
    void runInBrowser();
#endif
    // The seconds a frame starting `now` advances the game by; that frame
    // starts the next one's count.
    double takeFrameTime(double now, double plannedWait);
    // Runs the game's time up to now before input is handed on, so that what
    // the input starts begins at it.
    void catchUpBeforeInput(double plannedWait);
    // The last presented frame to `path` (nothing when empty); the exit status.
    int saveScreenshot(const std::string& path);
    // Handles one event; false when the program should end.
    bool dispatch(const union SDL_Event& event);
    // The director's frame size from the renderer's output; the resize
    // callback runs when it changed.
    void updateFrameSize();
    void syncTextInput();
    // Seconds to sleep before the next frame, given when the last one
    // started and the earliest start of the next; negative: until input
    // arrives.
    double waitTime(double now, double lastFrame, double nextFrameAt) const;

    SdlDisplay& display_;
    SdlRenderBackend& backend_;
    SdlInput input_;
    std::function<void()> onFrameResized_;
    std::function<double()> clock_;
    float pixelsPerPointX_ = 1;
    float pixelsPerPointY_ = 1;
    double lastFrame_ = 0;
    double nextFrameAt_ = 0;
    bool textInputOn_ = false;
    bool resumed_ = false;
};

}  // namespace engine::sdl
