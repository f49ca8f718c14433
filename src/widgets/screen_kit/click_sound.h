#pragma once

namespace screen_kit {

// The sound of every button press, on every screen.
void play_click();

}  // namespace screen_kit
