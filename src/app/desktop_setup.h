#pragma once

#include <string>
#include <vector>

namespace app {

// The design resolution every screen is laid out in; the no-border policy
// fills any frame with it.
constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 540;

// The font of what the desktop companion shows itself (the ad countdown).
constexpr const char* kCompanionFont = "NotoSans-Bold.ttf";

// Where pictures, particle files and fonts are looked up below the asset
// root, then Debian's copy of the game's fonts for a build run before its
// asset tree exists.
std::vector<std::string> assetSearchPaths();

// The fonts a label falls back on for letters its own font lacks (Latin and
// Turkish first, then Arabic, in both weights), as full paths of those found
// on the search paths.
std::vector<std::string> fallbackFonts();

}  // namespace app
