/*
 * Keeps one list of registered listeners and, for each new touch or key, builds a sorted snapshot
 * of those that can hear it. A beginning touch is offered down that snapshot, and the listeners
 * that claim it are stored in touches_ under the finger's id; later phases of the touch go
 * straight to them without sorting again. Keys have no such memory and are ranked afresh on each
 * press and release. Callbacks may add, remove or disable listeners while a delivery runs, so the
 * loops work on reference-holding copies and check each listener again just before calling it.
 */
#include "platform/engine/event_dispatcher.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>

#include "platform/engine/camera.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "platform/engine/stage.h"
#include "platform/services/log.h"

namespace engine {

namespace {

// Position of every node in the drawing order of the scene (the order the
// renderer visits them; hidden subtrees are not drawn and get none).
void numberDrawingOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Returning before a number is given leaves the whole subtree out of the map, which is what
    // isDrawn() tests.
    if (!node->isVisible()) return;
    // The split below relies on children with a negative local z coming first, so sorting must
    // precede it. For children at z -1, 0 and 2, the first gets 0, the node itself 1 and the
    // others 2 and 3.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberDrawingOrder(children[i], order, next);
    }
    order[node] = next++;
    for (; i < children.size(); ++i) numberDrawingOrder(children[i], order, next);
}

// The pass of the last camera that draws a node of this mask (cameras draw
// one after another, so the last one shows it on top); -1 when no camera
// draws it.
int lastCameraPass(const std::vector<Camera*>& cameras, unsigned short mask) {
    // Searched from the end, so the first match is the latest pass.
    for (int pass = static_cast<int>(cameras.size()) - 1; pass >= 0; --pass) {
        if (cameras[static_cast<std::size_t>(pass)]->getCameraFlagBits() & mask) return pass;
    }
    return -1;
}

// Where a node's drawing ends up: greater is nearer the player.
struct SeenRank {
    int cameraPass = -1;
    float globalZ = 0;
    int drawOrder = -1;

    // Compares field by field: a later camera pass outweighs any global z, and the drawing order
    // decides only when both are equal.
    bool operator<(const SeenRank& other) const {
        if (cameraPass != other.cameraPass) return cameraPass < other.cameraPass;
        if (globalZ != other.globalZ) return globalZ < other.globalZ;
        return drawOrder < other.drawOrder;
    }
};

// A snapshot of the drawing order for one sort. It holds plain node pointers, so it must not be
// kept while the scene can change.
class SeenRanks {
  public:
    explicit SeenRanks(Scene* scene) {
        if (!scene) return;
        int next = 0;
        numberDrawingOrder(scene, order_, next);
        cameras_ = scene->getCameras();
    }

    bool isDrawn(const Node* node) const { return order_.count(node) != 0; }

    // The node must be drawn: at() throws for one without a number, so callers test isDrawn()
    // first.
    SeenRank of(const Node* node) const {
        return {lastCameraPass(cameras_, node->getCameraMask()), node->getGlobalZOrder(),
                order_.at(node)};
    }

    // The top-most of a subtree's drawn nodes.
    SeenRank topOf(const Node* node) const {
        SeenRank top = of(node);
        for (const Node* child : node->getChildren()) {
            // Hidden children have no number and would make of() throw. For a container numbered 3
            // with children 4 and 5 in the same pass and at the same global z, the result is the
            // rank of 5.
            if (isDrawn(child)) top = std::max(top, topOf(child));
        }
        return top;
    }

  private:
    std::unordered_map<const Node*, int> order_;
    std::vector<Camera*> cameras_;
};

// A node counts as being within itself. A null node is within nothing, which shuts fixed-priority
// listeners out of a confined touch.
bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

}  // namespace

EventDispatcher& EventDispatcher::getInstance() {
    // Never destroyed: nodes freed during exit still reach it.
    static auto* dispatcher = new EventDispatcher();
    return *dispatcher;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // Refusing a registered listener keeps it in the list at most once, so a single erase removes
    // it completely.
    if (!listener || !node || listener->registered_) {
        log("event listener: needs a fresh listener and a node");
        return;
    }
    listener->node_ = node;
    // The node is held as a plain pointer, so the listener has to be removed before the node is
    // freed.
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->registered_ || priority == 0) {
        log("event listener: needs a fresh listener and a priority other than 0");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [listener](const auto& l) { return l.get() == listener; });
    if (it == listeners_.end()) return;
    // This reference outlives the erase, so if it is the last one the listener is destroyed only
    // once the list is whole again. Clearing the flag also silences touches the listener has
    // already claimed, since touchContinued checks it.
    RefPtr<EventListener> keep = *it;
    keep->registered_ = false;
    keep->node_ = nullptr;
    listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Holds the listeners until the loop is over. Destroying one in the middle could run code that
    // changes listeners_ and invalidates the iterator.
    std::vector<RefPtr<EventListener>> removed;
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        if ((*it)->node_ == node) {
            removed.push_back(*it);
            it = listeners_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& listener : removed) {
        listener->registered_ = false;
        listener->node_ = nullptr;
    }
    if (!recursive) return;
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& listener : listeners_) {
        listener->registered_ = false;
        listener->node_ = nullptr;
    }
    listeners_.clear();
    // Fingers still down lose their claims, so their later moves and ends find no entry and are
    // dropped.
    touches_.clear();
}

// Asked when the snapshot is built and again before onTouchBegan and the key callbacks, since an
// earlier callback may have changed the answer. The registered test comes first because removal
// also nulls the node, which would otherwise look like a fixed-priority listener.
bool EventDispatcher::hears(const EventListener& listener) {
    if (!listener.isRegistered() || !listener.isEnabled()) return false;
    const Node* node = listener.getAssociatedNode();
    if (!node) return true;
    return node->isRunning() && !node->isPaused() && node->isVisibleInTree() &&
           node->getScene() == stage::runningScene();
}

// Filters the listeners by type and returns them in delivery order. The result holds references,
// so a listener removed by a callback stays valid until the loop ends.
template <class L>
std::vector<RefPtr<L>> EventDispatcher::listenersInOrder() const {
    const SeenRanks ranks(stage::runningScene());
    struct Entry {
        RefPtr<L> listener;
        int group;  // 0 negative fixed, 1 scene graph, 2 positive fixed
        SeenRank rank;
        bool beforeContent;
        int fixed;
    };
    std::vector<Entry> entries;
    for (const auto& base : listeners_) {
        auto* listener = dynamic_cast<L*>(base.get());
        if (!listener || !hears(*listener)) continue;
        const Node* node = listener->getAssociatedNode();
        if (node) {
            if (!ranks.isDrawn(node)) continue;
            bool beforeContent = false;
            // Only the touch listener has this setting; the compile-time test lets the template
            // build for keyboard listeners too.
            if constexpr (std::is_same_v<L, EventListenerTouchOneByOne>) {
                beforeContent = listener->isHearingBeforeContent();
            }
            const SeenRank rank = beforeContent ? ranks.topOf(node) : ranks.of(node);
            entries.push_back({RefPtr<L>(listener), 1, rank, beforeContent, 0});
        } else {
            const int fixed = listener->getFixedPriority();
            entries.push_back({RefPtr<L>(listener), fixed < 0 ? 0 : 2, {}, false, fixed});
        }
    }
    // Fixed priorities sort upwards, scene-graph ranks downwards. A container that hears first
    // shares the rank of its top-most node: if it is drawn 3rd and its top button 7th, both rank
    // at 7 and the last test puts the container ahead. Remaining ties keep the order of
    // registration.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.group != 1) return a.fixed < b.fixed;
        if (b.rank < a.rank) return true;
        if (a.rank < b.rank) return false;
        return a.beforeContent && !b.beforeContent;
    });
    std::vector<RefPtr<L>> out;
    out.reserve(entries.size());
    for (auto& entry : entries) out.push_back(std::move(entry.listener));
    return out;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, Vec2 location) {
    if (phase == TouchPhase::Began) {
        touchBegan(touchId, location);
    } else {
        touchContinued(phase, touchId, location);
    }
}

void EventDispatcher::touchBegan(int touchId, Vec2 location) {
    // A finger that never lifted (a lost event) is forgotten first.
    touches_.erase(touchId);
    ActiveTouch active{Touch(touchId, location), {}};
    Event event;
    // Set once a container that hears before its content swallowed the touch.
    const Node* confinedTo = nullptr;
    for (auto& listener : listenersInOrder<EventListenerTouchOneByOne>()) {
        if (!hears(*listener) || !listener->onTouchBegan) continue;
        // Applies to listeners with a positive fixed priority as well: they have no node, so they
        // are skipped.
        if (confinedTo && !isWithin(listener->getAssociatedNode(), confinedTo)) continue;
        if (!listener->onTouchBegan(&active.touch, &event)) continue;
        active.claimedBy.push_back(listener);
        if (!listener->isSwallowTouches()) continue;
        // An ordinary swallowing listener ends the offer. A container only narrows it to its own
        // subtree, and a nested container narrows it further. A list that swallows this way and a
        // swallowing button inside it can therefore both claim one touch.
        if (!listener->isHearingBeforeContent() || !listener->getAssociatedNode()) break;
        confinedTo = listener->getAssociatedNode();
    }
    // An unclaimed touch is not stored, so its later phases are ignored.
    if (!active.claimedBy.empty()) touches_.emplace(touchId, std::move(active));
}

void EventDispatcher::touchContinued(TouchPhase phase, int touchId, Vec2 location) {
    auto found = touches_.find(touchId);
    if (found == touches_.end()) return;
    found->second.touch.moveTo(location);
    // Copy: callbacks may start new touches or end this one.
    Touch touch = found->second.touch;
    const auto claimedBy = found->second.claimedBy;
    const bool finished = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // Erased before the callbacks run, so a touch that one of them begins with the same id gets a
    // fresh entry that is not wiped afterwards.
    if (finished) touches_.erase(found);
    Event event;
    for (const auto& listener : claimedBy) {
        // Only registration is checked here: a listener that was disabled or whose node was hidden
        // after claiming still learns how the touch ends.
        if (!listener->isRegistered()) continue;
        const auto& callback = phase == TouchPhase::Moved   ? listener->onTouchMoved
                               : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                            : listener->onTouchCancelled;
        if (callback) callback(&touch, &event);
    }
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    Event event;
    for (auto& listener : listenersInOrder<EventListenerKeyboard>()) {
        if (!hears(*listener)) continue;
        const auto& callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) callback(code, &event);
        // Tested after the callback, so the listener that stops the event is the last to hear it.
        if (event.isStopped()) break;
    }
}

}  // namespace engine
