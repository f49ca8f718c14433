#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace shell_test {

// Every node of that kind below the root, depth first.
template <class Kind>
void collect(const engine::Node* node, std::vector<Kind*>& found) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* match = dynamic_cast<Kind*>(child)) found.push_back(match);
        collect(child, found);
    }
}

template <class Kind>
std::vector<Kind*> all(const engine::Node* root) {
    std::vector<Kind*> found;
    if (root) collect(root, found);
    return found;
}

// The shell's scenes in the scene factory, a plain scene named "match" in
// place of the match scene, and a reset of the saved match that is only
// counted: what the app installs, with the other folders' screens left out.
struct StandIns {
    int matchesOpened = 0;
    int savedMatchResets = 0;

    void install();
    // Forgets every maker and link.
    static void uninstall();
};

}  // namespace shell_test
