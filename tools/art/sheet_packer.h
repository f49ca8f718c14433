// Packs frame pictures onto one page and describes them as a sprite sheet.
#pragma once

#include <string>
#include <vector>

#include "image_file.h"

namespace art {

struct Frame {
    std::string name;  // frame name the game looks up, e.g. "button_roll.png"
    Image image;
    int x = 0;  // place on the page, set by packFrames
    int y = 0;
};

// Places every frame on the smallest power-of-two page (at most maxSide square)
// that holds them all with `padding` pixels between frames. False if they do not fit.
bool packFrames(std::vector<Frame>& frames, int padding, int maxSide, Image& page);

// Writes the property list of the sheet (frames, metadata with the page name and size).
bool writeSheetPlist(const std::string& path, const std::vector<Frame>& frames,
                     const std::string& pageName, const Image& page);

}  // namespace art
