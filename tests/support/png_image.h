#pragma once

#include <string>
#include <vector>

#include "platform/engine/render_backend.h"

namespace testing_support {

// Pixels read back from a PNG, for checks of single colours.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<engine::Color4B> pixels;
    engine::Color4B at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

// Empty (0 x 0) when the file cannot be read.
Image readPng(const std::string& path);

// Channel-wise closeness, for colours that went through blending.
bool near(engine::Color4B a, engine::Color4B b, int tolerance = 3);
std::string describe(engine::Color4B c);

}  // namespace testing_support

// Expects the pixel at (x, y) of `image` to be close to `expected`.
#define EXPECT_PIXEL(image, x, y, expected, tolerance)                            \
    EXPECT_TRUE(testing_support::near((image).at(x, y), (expected), (tolerance))) \
        << "pixel (" << (x) << "," << (y) << ") is "                              \
        << testing_support::describe((image).at(x, y))
