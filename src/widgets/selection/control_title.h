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

// A title's share of its control's height that keeps the title as tall on
// the screen, in the screen's height, wherever the control is: `shareAt4x3`
// on a 4:3 screen, less on wider ones. The controls are sized by the
// screen's width, so a wide screen shows them larger and gives them less
// room above and below.
float title_share_for_screen(float shareAt4x3);

}  // namespace info_bar
