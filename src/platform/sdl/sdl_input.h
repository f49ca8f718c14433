#pragma once

union SDL_Event;

namespace engine::sdl {

// What an event means for the window and the frame loop, beyond the input
// it hands to the engine.
enum class WindowChange { None, Quit, Resized, Exposed, Background, Foreground, ToggleFullscreen };

// Turns SDL events into the engine's input: the left mouse button is the
// finger (touch id 0), Escape and Backspace are keys, typed text is text.
class SdlInput {
  public:
    // `pixelsPerPoint` converts window coordinates to output pixels (they
    // differ on high-density screens).
    WindowChange handle(const SDL_Event& event, float pixelsPerPointX, float pixelsPerPointY);
    bool fingerDown() const { return fingerDown_; }

  private:
    bool fingerDown_ = false;
};

}  // namespace engine::sdl
