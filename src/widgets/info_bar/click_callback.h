#pragma once

#include <functional>

namespace engine {
class Button;
}  // namespace engine

namespace info_bar {

// How a widget reports a press of one of its buttons to its owner; the
// owner tells the buttons apart by their tags.
using ClickCallback = std::function<void(engine::Button*)>;

}  // namespace info_bar
