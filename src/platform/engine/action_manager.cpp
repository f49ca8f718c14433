/*
 * Keeps one element per node with running actions, holding the node, its actions and a paused
 * flag. Adding an action creates the element when needed, and taking out the last action drops it.
 * Stepping or stopping an action can lead back into the manager and change these lists. The code
 * therefore holds its own references across such calls and looks elements up again afterwards.
 */
#include "platform/engine/action_manager.h"

#include <algorithm>
#include <utility>

namespace engine {

ActionManager& ActionManager::getInstance() {
    // Never destroyed: nodes freed during exit still reach it.
    static auto* manager = new ActionManager();
    return *manager;
}

// The result points into the vector, so it is valid only until an element is added or erased.
ActionManager::Element* ActionManager::find(const Node* target) {
    for (auto& element : elements_) {
        if (element.target.get() == target) return &element;
    }
    return nullptr;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    for (const auto& element : elements_) {
        if (element.target.get() == target) return &element;
    }
    return nullptr;
}

void ActionManager::erase(Node* target) {
    auto it = std::find_if(elements_.begin(), elements_.end(),
                           [target](const Element& e) { return e.target.get() == target; });
    if (it == elements_.end()) return;
    // Move it out first: dropping the last reference to the node runs its
    // destructor, which comes back here.
    Element gone = std::move(*it);
    elements_.erase(it);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        // The paused argument counts only for a new element; a node that already has actions keeps
        // its current state.
        elements_.push_back(Element{RefPtr<Node>(target), {}, paused});
        element = &elements_.back();
    }
    for (const auto& running : element->actions) {
        // Adding an action that already runs on this node is ignored, and it is not restarted.
        if (running.get() == action) return;
    }
    element->actions.emplace_back(action);
    action->startWithTarget(target);
    // Something of no length (a die shown on a face, a tint at once) is in
    // place as soon as it is run, even on a node that is not on screen yet.
    const auto* interval = dynamic_cast<const ActionInterval*>(action);
    // Only interval actions qualify. An instant action also has no length but is not an
    // ActionInterval, so it waits for the next update.
    if (interval && interval->getDuration() <= 0) {
        // The step may remove the action or drop the node's element, so both are held until the
        // block ends.
        RefPtr<Node> keep(target);
        RefPtr<Action> running(action);
        action->step(0);
        if (action->isDone()) removeAction(action);
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& element : elements_) {
        auto& actions = element.actions;
        auto it = std::find_if(actions.begin(), actions.end(),
                               [action](const RefPtr<Action>& a) { return a.get() == action; });
        if (it == actions.end()) continue;
        // Erasing may drop the manager's last reference, and stop still has to be called on the
        // action.
        RefPtr<Action> keep = *it;
        actions.erase(it);
        keep->stop();
        if (actions.empty()) erase(element.target.get());
        return;
    }
}

// Works in two phases: matching actions are first moved out of the list, then stopped once the
// manager's own state is settled. With all false, only the first match goes.
void ActionManager::removeWhere(Node* target, bool (*match)(const Action&, int), int value,
                                bool all) {
    Element* element = find(target);
    if (!element) return;
    std::vector<RefPtr<Action>> removed;
    auto& actions = element->actions;
    for (auto it = actions.begin(); it != actions.end();) {
        if (match(**it, value)) {
            removed.push_back(*it);
            it = actions.erase(it);
            if (!all) break;
        } else {
            ++it;
        }
    }
    // Read before erase, which destroys the element that the actions reference belongs to.
    const bool empty = actions.empty();
    RefPtr<Node> keep(target);
    if (empty) erase(target);
    for (auto& action : removed) action->stop();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    // Untagged actions carry this value, so searching for it would match them.
    if (tag == Action::kInvalidTag) return;
    removeWhere(
        target, [](const Action& a, int t) { return a.getTag() == t; }, tag, false);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (tag == Action::kInvalidTag) return;
    removeWhere(
        target, [](const Action& a, int t) { return a.getTag() == t; }, tag, true);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    removeWhere(
        target, [](const Action&, int) { return true; }, 0, true);
}

void ActionManager::removeAllActions() {
    std::vector<Element> all;
    // Emptying the member first means that anything a stop calls finds no running actions, and the
    // loop walks a list nobody else can change.
    all.swap(elements_);
    for (auto& element : all) {
        for (auto& action : element.actions) action->stop();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::kInvalidTag) return nullptr;
    const Element* element = find(target);
    if (!element) return nullptr;
    for (const auto& action : element->actions) {
        if (action->getTag() == tag) return action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    return element ? element->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    // A node without running actions has no element, so pausing it here is not remembered.
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

void ActionManager::update(float dt) {
    // Step a snapshot: callbacks may start, stop or remove anything, and the
    // references keep every node and action of this frame alive until the end.
    struct Running {
        RefPtr<Node> target;
        RefPtr<Action> action;
    };
    std::vector<Running> snapshot;
    for (const auto& element : elements_) {
        if (element.paused) continue;
        for (const auto& action : element.actions) snapshot.push_back({element.target, action});
    }
    for (auto& running : snapshot) {
        // Looked up afresh for each action, since the previous step may have moved or erased
        // elements. If one action's callback removes or pauses the next, that one is skipped in
        // this same frame. An action added during the frame is not in the snapshot and gets its
        // first step in the next one.
        const Element* element = find(running.target.get());
        if (!element || element->paused) continue;
        const auto& actions = element->actions;
        if (std::none_of(actions.begin(), actions.end(), [&](const RefPtr<Action>& a) {
                return a.get() == running.action.get();
            })) {
            continue;
        }
        running.action->step(dt);
        // If the step already removed the action, this finds nothing and does nothing.
        if (running.action->isDone()) removeAction(running.action.get());
    }
}

double ActionManager::secondsUntilNextStep() const {
    // The -1 doubles as "nothing found yet". With actions due in 2.5 and 0.8 seconds the result is
    // 0.8, and one that is due now ends the search with 0.
    double soonest = -1;
    for (const auto& element : elements_) {
        if (element.paused) continue;
        for (const auto& action : element.actions) {
            const double due = action->secondsUntilDue();
            if (due <= 0) return 0;
            if (soonest < 0 || due < soonest) soonest = due;
        }
    }
    return soonest;
}

}  // namespace engine
