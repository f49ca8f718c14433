// Reading a sprite sheet's property list as the asset build writes it.
#pragma once

#include <string>
#include <vector>

namespace asset_test {

struct SheetFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    std::string offset;
    bool rotated = true;
    int sourceWidth = 0, sourceHeight = 0;
};

struct SpriteSheet {
    std::vector<SheetFrame> frames;
    std::string textureFileName;
    int format = 0;
    int width = 0, height = 0;  // the page size the sheet states
};

// False with a reason when the file is missing or not a sheet of our format.
bool readSpriteSheet(const std::string& path, SpriteSheet& sheet, std::string& error);

// Picture size read from the file's header; false when it is not a picture.
bool pictureSize(const std::string& path, int& width, int& height);

}  // namespace asset_test
