/*
 * Checks and counts draw calls and tracks the area they cover, without producing an image. Both
 * texture makers return a HeldPicture, and drawTriangles() accepts that type or no texture.
 * Vertices of accepted calls widen the running limits through include(), which beginFrame() resets
 * and endFrame() turns into a whole-pixel rectangle. The totals run on across frames.
 */
#include "platform/sdl/headless_render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/sdl/picture_prefetch.h"
#include "platform/services/log.h"

namespace engine::sdl {

namespace {

// Pictures are refused beyond the side the drawing renderer accepts, so
// that both modes load the same set.
constexpr int kMaxPictureSide = 16384;
// Far beyond any output: bounds are held within it so that they convert to
// int whatever a node's transform produced.
constexpr float kFarthest = 1e7f;

// Both limits are per side: 16384 is accepted, while 16385, zero and negative sides are refused.
bool sideAccepted(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

// The pixels a drawing renderer would hold for the picture, kept for as
// long as the engine holds the texture so that memory figures match.
class HeldPicture final : public Texture {
  public:
    HeldPicture(int width, int height, std::vector<std::uint32_t> pixels)
        : Texture(width, height), pixels_(std::move(pixels)) {}

  private:
    std::vector<std::uint32_t> pixels_;
};

}  // namespace

HeadlessRenderBackend::HeadlessRenderBackend(int width, int height)
    : width_(width), height_(height) {}

// The decoded surface belongs to this method, which waits if a prefetch of the same path is still
// running.
TexturePtr HeadlessRenderBackend::loadTexture(const std::string& fullPath) {
    // Taken as the drawing renderer takes it: a picture decoded ahead (the
    // splash's logo) left waiting would be held to the end.
    SDL_Surface* decoded = PicturePrefetch::takeOrLoad(fullPath);
    if (!decoded) {
        log("image unreadable: %s (%s)", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes r, g, b, a in memory on either byte order, four per pixel, which the
    // row copy below relies on. An oversized picture becomes null here and shares the exit of a
    // failed conversion.
    SDL_Surface* rgba = sideAccepted(decoded->w, decoded->h)
                            ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0)
                            : nullptr;
    // Released before the check, so that both outcomes free it.
    SDL_FreeSurface(decoded);
    if (!rgba) {
        log("image refused: %s (%s)", fullPath.c_str(), SDL_GetError());
        return nullptr;
    }
    const auto width = static_cast<std::size_t>(rgba->w);
    std::vector<std::uint32_t> pixels(width * static_cast<std::size_t>(rgba->h));
    // Copied row by row because a surface's pitch, counted in bytes, may exceed width * 4, while
    // `pixels` has no gaps.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(pixels.data() + width * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch, width * 4);
    }
    auto picture = std::make_shared<HeldPicture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return picture;
}

// Reads width * height pixels from `rgba` and copies them, so the caller's buffer need not outlive
// the call.
TexturePtr HeadlessRenderBackend::createTexture(int width, int height, const std::uint32_t* rgba) {
    if (!rgba || !sideAccepted(width, height)) {
        log("createTexture: refused %dx%d", width, height);
        return nullptr;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return std::make_shared<HeldPicture>(width, height,
                                         std::vector<std::uint32_t>(rgba, rgba + count));
}

void HeadlessRenderBackend::outputSize(int& width, int& height) const {
    width = width_;
    height = height_;
}

// The clear colour has no use here. Opening a frame again before endFrame() restarts the limits
// without counting a frame.
void HeadlessRenderBackend::beginFrame(Color4B) {
    frameOpen_ = true;
    frameEmpty_ = true;
}

// Clipping is ignored, so the frame bounds also take in vertices that a clip would hide.
void HeadlessRenderBackend::setClip(const PixelRect*) {}

void HeadlessRenderBackend::drawTriangles(const Texture* texture, const Vertex2D* vertices,
                                          int vertexCount, const int* indices, int indexCount,
                                          BlendMode) {
    // Too few vertices for a triangle is treated as nothing to draw and is not counted as refused.
    if (!vertices || vertexCount < 3) return;
    // The cast tests only the type, so a picture made by another instance of this backend passes
    // too.
    if (texture && !dynamic_cast<const HeldPicture*>(texture)) {
        ++totals_.refused;
        return;
    }
    // Without indices, the vertices themselves are taken in order, three to a triangle.
    const int corners = indices ? indexCount : vertexCount;
    if (corners <= 0 || corners % 3 != 0) {
        ++totals_.refused;
        log("drawTriangles: bad index list (%d indices for %d vertices)", indexCount, vertexCount);
        return;
    }
    // Every corner is read, as rasterising would read it.
    for (int i = 0; i < corners; ++i) {
        const int at = indices ? indices[i] : i;
        if (at < 0 || at >= vertexCount) {
            ++totals_.refused;
            log("drawTriangles: index %d out of %d vertices", at, vertexCount);
            return;
        }
    }
    // Reached only once the whole list has passed, so a refused call changes neither the limits
    // nor the triangle count. With 4 vertices, the indices 0, 1, 2, 2, 3, 4 fail at the last
    // corner and the valid first triangle is not counted either.
    for (int i = 0; i < corners; ++i) include(vertices[indices ? indices[i] : i]);
    totals_.triangles += corners / 3;
}

void HeadlessRenderBackend::include(const Vertex2D& vertex) {
    // A NaN would pass through the clamp and have no int value in endFrame(). A frame with only
    // such vertices stays empty.
    if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y)) return;
    const float x = std::clamp(vertex.x, -kFarthest, kFarthest);
    const float y = std::clamp(vertex.y, -kFarthest, kFarthest);
    // The first vertex sets all four limits; starting from zero would pull the origin into every
    // rectangle.
    if (frameEmpty_) {
        minX_ = maxX_ = x;
        minY_ = maxY_ = y;
        frameEmpty_ = false;
        return;
    }
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
}

void HeadlessRenderBackend::endFrame() {
    if (!frameOpen_) return;
    frameOpen_ = false;
    ++totals_.frames;
    // Cleared first, so an empty frame does not report the bounds of the one before.
    lastFrameBounds_ = PixelRect{};
    if (frameEmpty_) return;
    // Rounded outwards to cover partly touched pixels: x from 10.2 to 19.5 gives a left edge of 10
    // and a width of 20 - 10 = 10. A plain cast would move -0.5 to 0, where floor gives -1.
    const auto x = static_cast<int>(std::floor(minX_));
    const auto y = static_cast<int>(std::floor(minY_));
    lastFrameBounds_ = PixelRect{x, y, static_cast<int>(std::ceil(maxX_)) - x,
                                 static_cast<int>(std::ceil(maxY_)) - y};
}

bool HeadlessRenderBackend::saveScreenshot(const std::string& pngPath) {
    log("screenshot: nothing is drawn in the headless mode (%s not written)", pngPath.c_str());
    return false;
}

}  // namespace engine::sdl
