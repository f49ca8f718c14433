#pragma once

// What start-up loads before the first scene: the main menu's sheet, the
// reminders of the next daily rewards, and the sound effects.
namespace preload {

inline constexpr const char* MAIN_MENU_SHEET = "main_menu.plist";

void preload();

}  // namespace preload
