#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/director.h"
#include "platform/engine/geometry.h"
#include "platform/engine/platform_input.h"
#include "platform/engine/render_backend.h"
#include "support/temp_dir.h"

namespace engine {
class Scene;
}

namespace engine_ui_test {

// A renderer that keeps what it was asked to draw in the last frame.
class RecordingBackend : public engine::RenderBackend {
public:
    struct DrawCall {
        const engine::Texture* texture = nullptr;
        std::vector<engine::Vertex2D> vertices;
        int indexCount = 0;
        engine::BlendMode blend = engine::BlendMode::Alpha;
        bool clipped = false;
        engine::PixelRect clip;
    };

    // Pictures the backend can load, by full path, with their sizes.
    std::map<std::string, std::pair<int, int>> pictureSizes;
    std::vector<DrawCall> draws;

    engine::TexturePtr loadTexture(const std::string& fullPath) override;
    engine::TexturePtr createTexture(int width, int height, const std::uint32_t* rgba) override;
    void outputSize(int& width, int& height) const override;
    void beginFrame(engine::Color4B clear) override;
    void setClip(const engine::PixelRect* rect) override;
    void drawTriangles(const engine::Texture* texture, const engine::Vertex2D* vertices,
                       int vertexCount, const int* indices, int indexCount,
                       engine::BlendMode blend) override;
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }

    // Draw calls that use the texture.
    std::vector<const DrawCall*> drawsOf(const engine::Texture* texture) const;
    // The horizontal extent (pixels) of everything drawn with the texture;
    // 0 when nothing was.
    float drawnWidth(const engine::Texture* texture) const;

private:
    bool clipped_ = false;
    engine::PixelRect clip_;
};

// A running 960 x 540 scene with a recording renderer, a temporary folder
// on the search path for pictures and description files, and touches
// injected in design coordinates.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a plain PNG of that size into the asset folder; returns its name.
    std::string picture(const std::string& name, int width, int height);
    // Writes a text asset into the asset folder; returns its name.
    std::string textFile(const std::string& name, const std::string& content);

    void touch(engine::TouchPhase phase, engine::Vec2 location, int id = 1);
    void tap(engine::Vec2 location);
    // Moves the finger in `steps` equal moves, one frame apart.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps, bool lift = true);
    void advance(float seconds);

    engine::Scene* scene = nullptr;
    RecordingBackend backend;

private:
    testing_support::TempWritableDir dir_;
};

}  // namespace engine_ui_test
