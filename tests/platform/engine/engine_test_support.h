#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/backends.h"
#include "platform/engine/director.h"
#include "platform/engine/node.h"
#include "platform/engine/render_backend.h"
#include "platform/engine/scene.h"
#include "platform/engine/text_rasterizer.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "support/temp_dir.h"

namespace engine_testing {

// A texture that remembers where it came from.
class RecordedTexture : public engine::Texture {
public:
    RecordedTexture(int width, int height, std::string origin)
        : Texture(width, height), source(std::move(origin)) {}
    std::string source;
};

struct DrawCall {
    const engine::Texture* texture = nullptr;
    std::vector<engine::Vertex2D> vertices;
    std::vector<int> indices;
    engine::BlendMode blend = engine::BlendMode::Alpha;
    std::optional<engine::PixelRect> clip;

    std::string source() const;
    // Mean of the vertex positions, in output pixels.
    float centreX() const;
    float centreY() const;
};

// Records what the engine asks a renderer to do; images are read for their
// size only.
class RecordingBackend : public engine::RenderBackend {
public:
    engine::TexturePtr loadTexture(const std::string& fullPath) override;
    engine::TexturePtr createTexture(int width, int height, const std::uint32_t* rgba) override;
    void outputSize(int& width, int& height) const override {
        width = outputWidth;
        height = outputHeight;
    }
    void beginFrame(engine::Color4B) override {
        ++frames;
        calls.clear();
    }
    void setClip(const engine::PixelRect* rect) override {
        clip = rect ? std::optional<engine::PixelRect>(*rect) : std::nullopt;
    }
    void drawTriangles(const engine::Texture* texture, const engine::Vertex2D* vertices,
                       int vertexCount, const int* indices, int indexCount,
                       engine::BlendMode blend) override;
    void endFrame() override { ++presented; }
    bool saveScreenshot(const std::string&) override { return false; }

    // Calls of the last frame that drew a texture from this source.
    std::vector<const DrawCall*> callsFor(const std::string& source) const;

    int outputWidth = 960;
    int outputHeight = 540;
    int frames = 0;
    int presented = 0;
    int texturesCreated = 0;
    std::optional<engine::PixelRect> clip;
    std::vector<DrawCall> calls;
};

// Monospaced text: every code point is 0.5 x 1 font size; lines wrap at the
// wrap width. A font whose name contains "broken" cannot draw.
class FakeTextRasterizer : public engine::TextRasterizer {
public:
    void setFallbackFonts(const std::vector<std::string>&) override {}
    bool render(const std::string& utf8, const engine::TextStyle& style,
                engine::TextBitmap& out) override;
    int renders = 0;
    engine::TextStyle lastStyle;
};

// A fresh engine per test: 960 x 540 design and frame, content scale 1, no
// backends, quiet log, a temporary folder as resource root.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a PNG of the given size into the resource folder.
    void writeImage(const std::string& name, int width, int height);
    void writeFile(const std::string& name, const std::string& content);
    // A scene run by the director with an orthographic camera of flag 2 at
    // (0, 0, 300) seeing the design area, as the game's screens have.
    engine::Scene* runSceneWithOrthoCamera();

    testing_support::TempWritableDir dir_;
};

// A plain node in a running scene, for what runs on nodes over time.
class RunningNodeTest : public EngineTest {
protected:
    void SetUp() override;

    engine::Scene* scene_ = nullptr;
    engine::Node* node_ = nullptr;
};

}  // namespace engine_testing
