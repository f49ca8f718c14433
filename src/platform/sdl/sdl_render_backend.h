#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render_backend.h"
#include "platform/sdl/frame_canvas.h"
#include "platform/sdl/triangle_clipper.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::sdl {

struct RectBlit;
struct RectFill;
class SdlTexture;

// RenderBackend over one SDL_Renderer. Textures keep straight alpha and are
// blended as such; triangles go through SDL_RenderGeometry. Frames are drawn
// on a canvas that keeps the last picture (FrameCanvas), so a partial frame
// changes only its parts; where the renderer has no render targets, frames
// go straight to the output and are always drawn whole.
class SdlRenderBackend final : public RenderBackend {
  public:
    // `offscreenTarget` is the surface the renderer draws into in the offscreen
    // mode (null with a window). With a window, `keepLastFrame` reads every
    // frame back before it is presented so that saveScreenshot has it; the
    // read-back costs time, so only screenshot runs ask for it. The renderer
    // must outlive the backend.
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* offscreenTarget, bool keepLastFrame);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    TexturePtr loadTexture(const std::string& fullPath) override;
    TexturePtr createTexture(int width, int height, const std::uint32_t* rgba) override;
    void outputSize(int& width, int& height) const override;
    void beginFrame(Color4B clear) override;
    bool beginPartialFrame(Color4B clear) override;
    void beginPart(const PixelRect& part) override;
    bool beginParts(const std::vector<PixelRect>& parts) override;
    void setClip(const PixelRect* rect) override;
    void drawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendMode blend) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& pngPath) override;

    // Frames presented so far, and those of them drawn in parts.
    long long framesPresented() const { return framesPresented_; }
    long long partialFramesPresented() const { return partialFramesPresented_; }
    // The renderer lost the canvas's pixels (its render targets were reset):
    // the next frame is drawn whole.
    void forgetKeptPicture() { canvas_.forgetPicture(); }

  private:
    TexturePtr wrapSurface(SDL_Surface* surface, const std::string& what);
    void drawBlit(const SdlTexture& texture, const RectBlit& blit, BlendMode blend);
    void drawFill(const RectFill& fill);
    // Draws once, or on the scratch copy once in each part that `covered`
    // reaches, clipped to it.
    template <typename Draw>
    void eachPartOf(const PixelRect& covered, Draw draw);
    bool insideClip(const Vertex2D* vertices, int vertexCount) const;
    bool indicesValid(const int* indices, int indexCount, int vertexCount) const;
    // The clip asked for, kept to the part being drawn.
    void applyClip();

    SDL_Renderer* renderer_;
    SDL_Surface* offscreenTarget_;
    bool keepLastFrame_;
    SDL_Surface* lastFrame_ = nullptr;
    // Textures outlive the backend when the engine still holds them; they
    // check this token before they free their SDL texture.
    std::shared_ptr<int> alive_;
    std::vector<SDL_Vertex> scratch_;
    TriangleClipper clipper_;
    // SDL's software renderer: clipped drawing needs the workarounds below.
    bool software_;
    FrameCanvas canvas_;
    std::optional<PixelRect> askedClip_;
    PixelRect clip_;
    bool clipped_ = false;
    TexturePtr white_;
    bool partial_ = false;
    Color4B partClear_;
    long long framesPresented_ = 0;
    long long partialFramesPresented_ = 0;
};

}  // namespace engine::sdl
