#pragma once

#include <string>

namespace engine {

// Events a backend feeds into the engine. Coordinates are output pixels with
// the origin at the top left, as the window reports them.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class KeyCode { Back, Backspace, Delete, Enter, Left, Right, Home, End, Other };

class PlatformInput {
  public:
    static void touch(TouchPhase phase, int touchId, float x, float y);
    // Escape and Backspace arrive here. Backspace deletes a character while
    // a text field holds the keyboard and is the back key otherwise.
    static void key(KeyCode code, bool pressed);
    static void text(const std::string& utf8);
};

}  // namespace engine
