#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

// What a sheet's property list says: the page picture and each frame's
// rectangle on it (pixels, origin top left).
struct SpriteSheet {
    std::string page;
    std::vector<std::pair<std::string, Rect>> frames;
    // Entries that are not a frame (no usable rectangle, no name).
    std::vector<std::string> skipped;

    // False (with the reason) when the text is no sheet at all.
    static bool parse(const std::string& text, SpriteSheet& out, std::string& error);
};

}  // namespace engine
