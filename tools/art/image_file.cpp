/*
 * Moves pictures between files and the in-memory RGBA form through the stb libraries. Loading
 * brings any picture to four channels, so both savers can count on 4 bytes a pixel with no gaps
 * between rows.
 */
#include "image_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstddef>

namespace art {

bool loadImage(const std::string& path, Image& out, std::string& error) {
    int w = 0;
    int h = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable");
        return false;
    }
    out.width = w;
    out.height = h;
    // The pixels are copied before stb's buffer is freed. Widening each side first keeps the
    // product of a large picture out of int range trouble.
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return true;
}

bool savePng(const std::string& path, const Image& image) {
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                          image.width * 4) != 0;
}

bool saveJpeg(const std::string& path, const Image& image, int quality) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(image.width) *
                                   static_cast<std::size_t>(image.height) * 3);
    for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        const unsigned alpha = image.rgba[i * 4 + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Black adds nothing, so scaling by alpha is the whole blend: 200 at alpha 128 gives
            // 25600 / 255 = 100.
            rgb[i * 3 + c] = static_cast<unsigned char>(image.rgba[i * 4 + c] * alpha / 255);
        }
    }
    return stbi_write_jpg(path.c_str(), image.width, image.height, 3, rgb.data(), quality) != 0;
}

}  // namespace art
