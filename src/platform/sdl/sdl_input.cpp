/*
 * Sorts each SDL event two ways: what concerns the game goes straight to PlatformInput, and what
 * concerns the window or the loop comes back to the caller as a WindowChange. One finger is
 * tracked. A press opens its touch, motion in between is only remembered, and a release or a
 * cancel closes it. Motion is held only while the finger is down, so a move cannot reach the
 * engine outside a touch. Keys pass through a fixed table that drops those it does not list.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "platform/engine/platform_input.h"

namespace engine::sdl {

namespace {

// Every touch carries this one id, so a touch has to be closed before the next one begins;
// fingerDown_ keeps track of that.
constexpr int kFingerId = 0;

// Keys the engine knows; others are not passed on. `repeats` tells whether
// holding the key down should act again (editing keys do, the back key must
// not close one popup after another).
bool mapKey(SDL_Keycode key, KeyCode& code, bool& repeats) {
    // Set before the switch, so only the keys that act again need to say so. For an unknown key
    // `code` keeps the caller's value.
    repeats = false;
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            code = KeyCode::Back;
            return true;
        case SDLK_BACKSPACE:
            code = KeyCode::Backspace;
            repeats = true;
            return true;
        case SDLK_DELETE:
            code = KeyCode::Delete;
            repeats = true;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            code = KeyCode::Enter;
            return true;
        case SDLK_LEFT:
            code = KeyCode::Left;
            repeats = true;
            return true;
        case SDLK_RIGHT:
            code = KeyCode::Right;
            repeats = true;
            return true;
        case SDLK_HOME:
            code = KeyCode::Home;
            return true;
        case SDLK_END:
            code = KeyCode::End;
            return true;
        default:
            return false;
    }
}

// SDL sends SIZE_CHANGED whether the user or the program resized the window, so this one event is
// enough and RESIZED can fall to the default.
WindowChange windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return WindowChange::Resized;
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowChange::Background;
        case SDL_WINDOWEVENT_RESTORED:
            return WindowChange::Foreground;
        case SDL_WINDOWEVENT_EXPOSED:
            return WindowChange::Exposed;
        default:
            return WindowChange::None;
    }
}

}  // namespace

WindowChange SdlInput::handle(const SDL_Event& event, float pixelsPerPointX,
                              float pixelsPerPointY) {
    // Sends the held motion first, so that the engine sees moves in the order they happened: a
    // drag held at x 50 and released at x 60 arrives as Moved 50, then Ended 60. Positions are
    // scaled to output pixels; at 2 pixels per point, x 60 becomes 120.
    auto touch = [&](TouchPhase phase, int x, int y) {
        deliverMotion();
        PlatformInput::touch(phase, kFingerId, static_cast<float>(x) * pixelsPerPointX,
                             static_cast<float>(y) * pixelsPerPointY);
    };
    switch (event.type) {
        case SDL_QUIT:
            return WindowChange::Quit;
        case SDL_WINDOWEVENT: {
            const WindowChange change = windowEvent(event.window);
            // A finger lifted while the window was away never comes back up.
            if (change == WindowChange::Background && fingerDown_) {
                // Held motion is dropped with its touch; left standing, the next deliverMotion()
                // would move a finger already cancelled.
                motionHeld_ = false;
                fingerDown_ = false;
                PlatformInput::touch(TouchPhase::Cancelled, kFingerId, 0, 0);
            }
            return change;
        }
        case SDL_APP_WILLENTERBACKGROUND:
            return WindowChange::Background;
        case SDL_APP_DIDENTERFOREGROUND:
            return WindowChange::Foreground;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return WindowChange::None;
            // A press while the last one is still down means its release was
            // lost on the way (a browser's touch handed elsewhere, a second
            // pointer): that touch is given up, or the table would stay deaf
            // to every later press.
            if (fingerDown_) {
                motionHeld_ = false;
                PlatformInput::touch(TouchPhase::Cancelled, kFingerId, 0, 0);
            }
            fingerDown_ = true;
            touch(TouchPhase::Began, event.button.x, event.button.y);
            return WindowChange::None;
        case SDL_MOUSEMOTION:
            // Motion without a press is mere hovering and is ignored. Later motion overwrites
            // earlier, so only the newest position is kept.
            if (fingerDown_) {
                motionHeld_ = true;
                heldX_ = static_cast<float>(event.motion.x) * pixelsPerPointX;
                heldY_ = static_cast<float>(event.motion.y) * pixelsPerPointY;
            }
            return WindowChange::None;
        case SDL_MOUSEBUTTONUP:
            // A release whose touch was already cancelled, say by minimising, is ignored, so no
            // Ended follows a Cancelled.
            if (event.button.button != SDL_BUTTON_LEFT || !fingerDown_) return WindowChange::None;
            fingerDown_ = false;
            touch(TouchPhase::Ended, event.button.x, event.button.y);
            return WindowChange::None;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
                // Holding F11 must not flip the window back and forth, so repeats do nothing.
                return event.key.repeat ? WindowChange::None : WindowChange::ToggleFullscreen;
            }
            KeyCode code = KeyCode::Other;
            bool repeats = false;
            if (!mapKey(event.key.keysym.sym, code, repeats)) return WindowChange::None;
            if (event.key.repeat && !repeats) return WindowChange::None;
            PlatformInput::key(code, event.type == SDL_KEYDOWN);
            return WindowChange::None;
        }
        case SDL_TEXTINPUT:
            PlatformInput::text(event.text.text);
            return WindowChange::None;
        default:
            return WindowChange::None;
    }
}

void SdlInput::deliverMotion() {
    if (!motionHeld_) return;
    // Cleared as the move goes out, so a second call without new motion sends nothing.
    motionHeld_ = false;
    PlatformInput::touch(TouchPhase::Moved, kFingerId, heldX_, heldY_);
}

}  // namespace engine::sdl
