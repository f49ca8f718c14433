#pragma once

union SDL_Event;

namespace engine::sdl {

// What an event means for the window and the frame loop, beyond the input
// it hands to the engine.
enum class WindowChange { None, Quit, Resized, Exposed, Background, Foreground, ToggleFullscreen };

// Turns SDL events into the engine's input: the left mouse button is the
// finger (touch id 0), Escape and Backspace are keys, typed text is text.
//
// A mouse reports motion as often as it likes (some hundreds of times a
// second), a phone a finger's position once a frame. Motion is therefore held
// back and handed on by deliverMotion(), which the frame loop calls once per
// frame; a press, a release or the window going away hands the held motion on
// first. So a rule that counts moves (a tap becomes a drag after so many)
// means the same with every mouse.
class SdlInput {
  public:
    // `pixelsPerPoint` converts window coordinates to output pixels (they
    // differ on high-density screens).
    WindowChange handle(const SDL_Event& event, float pixelsPerPointX, float pixelsPerPointY);
    // The latest held motion of the finger as one move, if there is one.
    void deliverMotion();
    bool isMotionHeld() const { return motionHeld_; }
    bool fingerDown() const { return fingerDown_; }

  private:
    bool fingerDown_ = false;
    bool motionHeld_ = false;
    float heldX_ = 0, heldY_ = 0;  // output pixels
};

}  // namespace engine::sdl
