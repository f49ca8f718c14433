#pragma once

#include <map>
#include <vector>

#include "platform/engine/event_listener.h"
#include "platform/engine/geometry.h"
#include "platform/engine/platform_input.h"
#include "platform/engine/ref.h"
#include "platform/engine/touch.h"

namespace engine {

// Delivers touches and keys to listeners.
//
// Order: listeners with a negative fixed priority first (lowest first), then
// the scene-graph listeners with the node drawn on top first, then positive
// fixed priorities. On top means the reverse of the drawing order: a node
// drawn by a later camera pass first (a node seen by several cameras counts
// by the last of them; one no camera draws comes after all that are drawn),
// within one pass the higher global z-order, then the later in the order the
// scene is visited. A listener that hears before its node's content ranks as
// the top-most node of that subtree and comes just before it (see
// EventListenerTouchOneByOne::setHearsBeforeContent).
// Scene-graph listeners of nodes that are hidden (or have a hidden ancestor),
// paused or not in the running scene hear nothing.
class EventDispatcher {
  public:
    static EventDispatcher& getInstance();

    // The listener lives while the node does (cleanup removes it).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is reserved for scene-graph listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();

    // Design coordinates.
    void dispatchTouch(TouchPhase phase, int touchId, Vec2 location);
    void dispatchKey(KeyCode code, bool pressed);

  private:
    EventDispatcher() = default;
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimedBy;
    };

    template <class L>
    std::vector<RefPtr<L>> listenersInOrder() const;
    static bool hears(const EventListener& listener);
    void touchBegan(int touchId, Vec2 location);
    void touchContinued(TouchPhase phase, int touchId, Vec2 location);

    std::vector<RefPtr<EventListener>> listeners_;  // in order of registration
    std::map<int, ActiveTouch> touches_;
};

}  // namespace engine
