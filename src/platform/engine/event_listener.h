#pragma once

#include <functional>

#include "platform/engine/platform_input.h"
#include "platform/engine/ref.h"

namespace engine {

class Event;
class Node;
class Touch;

class EventListener : public Ref {
  public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The node whose place in the drawing order ranks the listener; null for
    // a listener with a fixed priority.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }

  protected:
    EventListener() = default;

  private:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

// Touches one at a time. A listener hears the moves and the end of a touch
// only if its onTouchBegan claimed it (returned true); with swallowing, a
// claimed touch is offered to no listener further down.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    // A container's listener that hears a touch before the listeners of its
    // node's content (it ranks as the top-most node of the subtree). When it
    // claims and swallows, the touch is still offered to that content, and to
    // nothing else: a scroll view watches a drag that starts on a button it
    // holds, and the button still presses on a tap.
    void setHearsBeforeContent(bool first) { beforeContent_ = first; }
    bool isHearingBeforeContent() const { return beforeContent_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

  private:
    EventListenerTouchOneByOne() = default;
    bool swallow_ = false;
    bool beforeContent_ = false;
};

// Keys, the back key first of all (Escape, and Backspace while no text
// field holds the keyboard).
class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

  private:
    EventListenerKeyboard() = default;
};

}  // namespace engine
