#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/action.h"
#include "platform/engine/node.h"
#include "platform/engine/ref.h"

namespace engine {

// The running actions of every node, stepped by the director each frame. A
// node with running actions is kept alive by them; removing it from the
// scene with cleanup stops them.
class ActionManager {
  public:
    static ActionManager& getInstance();

    // Starts the action; one of zero length takes effect at once.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    // Seconds until some action of a node that is not paused must be
    // stepped: 0 while one changes its node every frame, -1 when none runs.
    double secondsUntilNextStep() const;

  private:
    struct Element {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;
        bool paused = false;
    };

    ActionManager() = default;
    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void erase(Node* target);
    void removeWhere(Node* target, bool (*match)(const Action&, int), int value, bool all);

    std::vector<Element> elements_;
};

}  // namespace engine
