#pragma once

#include <functional>
#include <vector>

// What start-up loads for the screens after the splash: the main menu's
// sheet, the reminders of the next daily rewards, and the sound effects.
namespace preload {

inline constexpr const char* kMainMenuSheet = "main_menu.plist";

// The loading in pieces, so the splash can spread it over its frames.
std::vector<std::function<void()>> steps();
// All of it at once.
void preload();

}  // namespace preload
