#pragma once

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/render_backend.h"

namespace testing_support {

// Writes a picture whose pixels come from `color(x, y)`, as JPEG when the
// name ends in ".jpg" and PNG otherwise, making its folder first. Fails the
// test when the file cannot be written. Returns the path.
template <typename ColorAt>
std::string writePicture(const std::string& path, int width, int height, ColorAt color) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = color(x, y);
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    const int ok = jpeg ? stbi_write_jpg(path.c_str(), width, height, 4, bytes.data(), 95)
                        : stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4);
    EXPECT_NE(ok, 0) << path;
    return path;
}

// A picture of one colour.
inline std::string writePicture(const std::string& path, int width, int height,
                                engine::Color4B color) {
    return writePicture(path, width, height, [color](int, int) { return color; });
}

}  // namespace testing_support
