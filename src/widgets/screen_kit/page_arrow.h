#pragma once

namespace engine {
class Button;
}  // namespace engine

namespace screen_kit {

// A gold triangle button `side` high and wide, anchored at its centre,
// pointing right or left: the way to the next or previous page of a list.
engine::Button* create_page_arrow(const char* name, bool pointsRight, float side);

}  // namespace screen_kit
