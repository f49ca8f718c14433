/*
 * Turns raw touches, keys and text into engine events: touches go to the dispatcher in design
 * coordinates, while keys are offered to the current text field first and reach the dispatcher
 * when it does not take them.
 */
#include "platform/engine/platform_input.h"

#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/text_input.h"

namespace engine {

void PlatformInput::touch(TouchPhase phase, int touchId, float x, float y) {
    const Vec2 location = Director::getInstance().convertToDesign(x, y);
    EventDispatcher::getInstance().dispatchTouch(phase, touchId, location);
}

void PlatformInput::key(KeyCode code, bool pressed) {
    if (TextInputDelegate* field = TextInput::current()) {
        // While a field is current, the release of an editing key is swallowed like its press.
        if (code == KeyCode::Backspace) {
            if (pressed) field->deleteBackward();
            return;
        }
        if (code != KeyCode::Back && code != KeyCode::Other) {
            if (pressed) field->editingKey(code);
            return;
        }
    }
    // Without a text field, Backspace is the back key like Escape.
    if (code == KeyCode::Backspace) code = KeyCode::Back;
    EventDispatcher::getInstance().dispatchKey(code, pressed);
}

void PlatformInput::text(const std::string& utf8) {
    if (TextInputDelegate* field = TextInput::current()) field->insertText(utf8);
}

}  // namespace engine
