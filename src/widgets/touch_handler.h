#pragma once

#include <functional>

#include "platform/engine/geometry.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
class Touch;
}  // namespace engine

namespace ui_utils {

// True when the touch lies on the node's content rectangle.
bool touch_on_node(const engine::Node* node, const engine::Touch* touch);

// The widgets' own touch handling: a swallowing one-by-one listener on the
// node that claims a touch beginning on the node's content and hands the
// point where it ends, in the node's space, to `ended`. It lives and dies
// with the node.
engine::EventListenerTouchOneByOne* add_tap_handler(
    engine::Node* node, std::function<void(const engine::Vec2& local)> ended);

}  // namespace ui_utils
