// Loading and saving the RGBA pictures the asset build works on.
#pragma once

#include <string>
#include <vector>

namespace art {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // width * height * 4 bytes, rows top down
};

// Reads a PNG (or any picture stb_image knows) as RGBA; false with a message on failure.
bool loadImage(const std::string& path, Image& out, std::string& error);
bool savePng(const std::string& path, const Image& image);
// Writes an opaque JPEG; transparent pixels are composited over black.
bool saveJpeg(const std::string& path, const Image& image, int quality);

}  // namespace art
