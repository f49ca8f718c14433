#pragma once

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace info_bar {

// The title over a selection control: main face, its middle-bottom at
// (0.5, bottomShare) of the control, `heightShare` of the control's height
// tall, and no wider than the control by a little, so that the titles of
// controls side by side stay apart.
engine::Label* add_control_title(engine::Node* control, const std::string& title, float fontSize,
                                 float bottomShare, float heightShare);

}  // namespace info_bar
