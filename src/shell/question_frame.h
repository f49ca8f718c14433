#pragma once

#include <string>

namespace engine {
class Sprite;
}  // namespace engine
class TarnBaseLayer;

namespace shell {

// The frame of the menu's small questions and notices: the layer dimmed and
// modal, the popup picture in its middle, half the content's height, and on
// it the text centred at fy of the frame, wrapped to 0.8 of its width and
// shrunk to at most heightShare of its height. Returns the frame.
engine::Sprite* add_question_frame(TarnBaseLayer* layer, const std::string& text, float fy,
                                   float heightShare);

}  // namespace shell
