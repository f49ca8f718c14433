#pragma once

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace screen_kit {

// A full screen's localized title: bold 50 in the title colour with a soft
// shadow, centred at (0.5, fy) of the screen, above its other children.
engine::Label* add_title(engine::Node* screen, const std::string& key, float fy);

}  // namespace screen_kit
