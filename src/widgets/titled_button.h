#pragma once

#include <string>

namespace engine {
class Button;
}  // namespace engine

// The game's text buttons: one sheet picture for every state, zoom on press,
// a title in the main font lifted by a tenth of the button's height so it
// sits on the picture's raised face.
namespace ui_utils {

inline constexpr float kTitleLift = 0.1f;

engine::Button* create_titled_button(const std::string& picture, const std::string& title,
                                     float fontSize);
// A button of the same kind without a title (arrows, icons).
engine::Button* create_picture_button(const std::string& picture);

// Moves the title from the centre by fractions of the button's size.
void shift_title(engine::Button* button, float fx, float fy);

}  // namespace ui_utils
