#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render_backend.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_render_backend.h"
#include "support/temp_dir.h"

namespace sdl_testing {

// Pixels read back from a PNG, for checks of single colours.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<engine::Color4B> pixels;
    engine::Color4B at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

inline Image readPng(const std::string& path) {
    Image image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            image.pixels.push_back(engine::Color4B{p[0], p[1], p[2], p[3]});
        }
    }
    SDL_FreeSurface(rgba);
    return image;
}

// Writes a picture whose pixels come from `color(x, y)` as PNG or JPEG.
template <typename ColorAt>
std::string writePicture(const std::string& path, int width, int height, ColorAt color) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = color(x, y);
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
    }
    const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    const int ok = jpeg ? stbi_write_jpg(path.c_str(), width, height, 4, bytes.data(), 95)
                        : stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4);
    EXPECT_NE(ok, 0) << path;
    return path;
}

// An offscreen display and its render backend in a temporary folder.
class OffscreenTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        engine::sdl::DisplayOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        display_ = engine::sdl::SdlDisplay::create(options);
        ASSERT_TRUE(display_);
        backend_ = std::make_unique<engine::sdl::SdlRenderBackend>(
            display_->renderer(), display_->offscreenSurface(), false);
    }
    void TearDown() override {
        backend_.reset();
        display_.reset();
    }

    std::string file(const std::string& name) const { return dir_.path() + name; }

    // An axis-aligned quad in output pixels showing the whole texture.
    void drawQuad(const engine::Texture* texture, float x, float y, float w, float h,
                  engine::Color4B color = {}, engine::BlendMode blend = engine::BlendMode::Alpha) {
        const engine::Vertex2D v[4] = {{x, y, color, 0, 0},
                                       {x + w, y, color, 1, 0},
                                       {x + w, y + h, color, 1, 1},
                                       {x, y + h, color, 0, 1}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        backend_->drawTriangles(texture, v, 4, indices, 6, blend);
    }

    // Ends the frame and reads it back through a screenshot.
    Image present() {
        backend_->endFrame();
        const std::string path = file("frame.png");
        EXPECT_TRUE(backend_->saveScreenshot(path));
        return readPng(path);
    }

    testing_support::TempWritableDir dir_;
    std::unique_ptr<engine::sdl::SdlDisplay> display_;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend_;
};

// Channel-wise closeness, for colours that went through blending.
inline bool near(engine::Color4B a, engine::Color4B b, int tolerance = 3) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

inline std::string describe(engine::Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// Expects the pixel at (x, y) of `image` to be close to `expected`.
#define EXPECT_PIXEL(image, x, y, expected, tolerance)                        \
    EXPECT_TRUE(sdl_testing::near((image).at(x, y), (expected), (tolerance))) \
        << "pixel (" << (x) << "," << (y) << ") is " << sdl_testing::describe((image).at(x, y))

}  // namespace sdl_testing
