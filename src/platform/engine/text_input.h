#pragma once

#include <string>

#include "platform/engine/platform_input.h"

namespace engine {

// What a text field offers while it holds the keyboard.
class TextInputDelegate {
  public:
    virtual ~TextInputDelegate() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    // Enter, Delete, arrows, Home and End.
    virtual void editingKey(KeyCode code) = 0;
};

// The one text field that holds the keyboard, if any. While one does, typed
// text and Backspace go to it instead of the key listeners; the desktop
// backend shows or hides text input by asking isActive().
class TextInput {
  public:
    static void attach(TextInputDelegate* field);
    // Only the field that holds the keyboard can let it go.
    static void detach(TextInputDelegate* field);
    static TextInputDelegate* current();
    static bool isActive() { return current() != nullptr; }
};

}  // namespace engine
