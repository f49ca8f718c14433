#pragma once

#include <string>
#include <vector>

namespace app {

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

// Large blocks (decoded pictures, textures) are mapped on their own, so the
// memory of a screen's pictures goes back to the system when the screen is
// left instead of staying in the heap for the next one. Without a fixed
// threshold the allocator raises it to the size of the largest block freed,
// and every later picture of that size ends up in the heap.
void returnLargeBlocksToTheSystem();

}  // namespace app
