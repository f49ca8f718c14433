#pragma once

#include <functional>

namespace engine {
class Button;
class Node;
}  // namespace engine

// The two ways back from a screen: the device's back key and the arrow in
// its top-left corner.
namespace screen_kit {

// Runs `action` when the device's back key is released while the node is in
// the running scene.
void add_back_key(engine::Node* node, std::function<void()> action);

// "button_geri.png" in the parent's top-left corner, 3 points in from both
// edges, 0.06 of the parent's width wide, above the parent's other
// children; a touch that ends on it runs onPress with it. Null when the
// picture cannot be made.
engine::Button* add_back_button(engine::Node* parent, std::function<void(engine::Button*)> onPress);

}  // namespace screen_kit
