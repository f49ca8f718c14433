/*
 * Gives a test a small display without a visible window and a render backend drawing into it. A
 * test begins a frame on the backend, draws, and calls present(), which ends the frame and returns
 * its pixels by way of a PNG file. Files go to a temporary folder that lasts as long as the test
 * object.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/render_backend.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_render_backend.h"
#include "support/picture_file.h"
#include "support/png_image.h"
#include "support/temp_dir.h"

namespace sdl_testing {

using testing_support::describe;
using testing_support::Image;
using testing_support::near;
using testing_support::readPng;
using testing_support::writePicture;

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
        // The backend was built from the display's renderer and surface, so it has to go first.
        backend_.reset();
        display_.reset();
    }

    // Joins without adding a separator, so the folder's path has to end in one.
    std::string file(const std::string& name) const { return dir_.path() + name; }

    // An axis-aligned quad in output pixels showing the whole texture.
    void drawQuad(const engine::Texture* texture, float x, float y, float w, float h,
                  engine::Color4B color = {}, engine::BlendMode blend = engine::BlendMode::Alpha) {
        const engine::Vertex2D v[4] = {{x, y, color, 0, 0},
                                       {x + w, y, color, 1, 0},
                                       {x + w, y + h, color, 1, 1},
                                       {x, y + h, color, 0, 1}};
        // Two triangles sharing the diagonal from top left to bottom right.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        backend_->drawTriangles(texture, v, 4, indices, 6, blend);
    }

    // Ends the frame and reads it back through a screenshot.
    Image present() {
        // The frame has to be ended first, as a screenshot shows the last presented frame.
        backend_->endFrame();
        const std::string path = file("frame.png");
        EXPECT_TRUE(backend_->saveScreenshot(path));
        return readPng(path);
    }

    testing_support::TempWritableDir dir_;
    std::unique_ptr<engine::sdl::SdlDisplay> display_;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend_;
};

}  // namespace sdl_testing
