#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render_backend.h"

namespace testing_support {

// A texture that remembers where it came from: the picture's file name, or
// "text" for pixels the engine made itself (labels, pictures drawn in code).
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

// Records what the engine asks a renderer to do in the last frame, without
// pixels: pictures are read for their size only, so scenes run fast and
// tests check what was drawn where.
class RecordingBackend : public engine::RenderBackend {
  public:
    engine::TexturePtr loadTexture(const std::string& fullPath) override;
    engine::TexturePtr createTexture(int width, int height, const std::uint32_t* rgba) override;
    void outputSize(int& width, int& height) const override {
        width = outputWidth;
        height = outputHeight;
    }
    void beginFrame(engine::Color4B) override;
    void setClip(const engine::PixelRect* rect) override {
        clip = rect ? std::optional<engine::PixelRect>(*rect) : std::nullopt;
    }
    void drawTriangles(const engine::Texture* texture, const engine::Vertex2D* vertices,
                       int vertexCount, const int* indices, int indexCount,
                       engine::BlendMode blend) override;
    void endFrame() override { ++presented; }
    // There are no pixels to save.
    bool saveScreenshot(const std::string&) override { return false; }

    // Calls of the last frame that drew a texture from this source file.
    std::vector<const DrawCall*> callsFor(const std::string& source) const;
    // Calls of the last frame that drew this texture.
    std::vector<const DrawCall*> callsOf(const engine::Texture* texture) const;
    // The horizontal extent (pixels) of everything drawn with the texture;
    // 0 when nothing was.
    float drawnWidth(const engine::Texture* texture) const;

    int outputWidth = 960;
    int outputHeight = 540;
    int frames = 0;
    int presented = 0;
    int texturesCreated = 0;
    std::optional<engine::PixelRect> clip;
    std::vector<DrawCall> calls;
};

}  // namespace testing_support
