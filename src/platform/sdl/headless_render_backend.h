#pragma once

#include <memory>
#include <string>

#include "platform/engine/render_backend.h"

namespace engine::sdl {

// A renderer that takes every frame's draw list as the real one does and
// sets no pixel: pictures are decoded and held as they would be for
// drawing, every triangle handed over is checked and read, and a frame ends
// without being rasterised or presented. Long unattended runs (soaks under
// the sanitizers) go through all of the game's and the engine's drawing
// code this way at a fraction of the software renderer's cost.
class HeadlessRenderBackend final : public RenderBackend {
  public:
    // The draw lists handed over so far.
    struct Totals {
        long long frames = 0;
        long long triangles = 0;
        // Draw calls refused for a bad index list or a foreign texture.
        long long refused = 0;
    };

    HeadlessRenderBackend(int width, int height);

    TexturePtr loadTexture(const std::string& fullPath) override;
    TexturePtr createTexture(int width, int height, const std::uint32_t* rgba) override;
    void outputSize(int& width, int& height) const override;
    void beginFrame(Color4B clear) override;
    void setClip(const PixelRect* rect) override;
    void drawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendMode blend) override;
    void endFrame() override;
    // There are no pixels to save: always false, with a log line.
    bool saveScreenshot(const std::string& pngPath) override;

    const Totals& totals() const { return totals_; }
    // The smallest rectangle of output pixels holding every vertex of the
    // last whole frame (empty when it drew nothing).
    PixelRect lastFrameBounds() const { return lastFrameBounds_; }

  private:
    void include(const Vertex2D& vertex);

    int width_;
    int height_;
    Totals totals_;
    bool frameOpen_ = false;
    bool frameEmpty_ = true;
    float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    PixelRect lastFrameBounds_;
};

}  // namespace engine::sdl
