#pragma once

namespace shell {

// The sound of every button press on the menus.
void play_click();

}  // namespace shell
