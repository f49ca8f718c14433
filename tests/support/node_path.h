#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace testing_support {

// Finds a node below `root` by a path of names and tags separated by '/':
// "gameScene/scoreBar", "menuScene/#7", "#3/#12". Each step takes the
// nearest node below the previous one (breadth first, so the shallowest
// match wins) whose name is the step, or whose tag is the number after '#'.
// Null when a step matches nothing.
engine::Node* findNode(engine::Node* root, std::string_view path);

// The tree below `root`, one node per line with its name, tag, kind and
// visibility, for failure messages that show what is on screen.
std::string describeTree(const engine::Node* root);

}  // namespace testing_support
