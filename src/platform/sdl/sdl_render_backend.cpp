/*
 * Draws the engine's triangles and pictures through an SDL renderer. Pictures become ARGB8888
 * textures on loading. A frame opens with beginFrame(), or with beginPartialFrame() followed by
 * beginPart() or beginParts() to redraw only some areas; drawing follows, and endFrame() presents
 * it. drawTriangles() looks for the cheapest way that fits: a plain rectangle fill, a picture
 * copy, then general geometry. The clip the caller asked for and the part being redrawn are kept
 * apart and joined in applyClip(), which the drawing methods rely on for the renderer's clip
 * state.
 */
#include "platform/sdl/sdl_render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/engine/redraw_area.h"
#include "platform/sdl/picture_prefetch.h"
#include "platform/sdl/rect_blit.h"
#include "platform/sdl/rect_fill.h"
#include "platform/sdl/stretched_copy.h"
#include "platform/services/log.h"

namespace engine::sdl {

// Below this many output pixels a stretching blit costs little enough to
// be done on every frame, and a stretched copy would only take memory.
constexpr long long kStretchOnceFrom = 128 * 128;

// Owns one SDL texture. The weak pointer watches a token held by the backend, so a texture that
// outlives the backend can tell that its handle must not be destroyed any more.
class SdlTexture final : public Texture {
  public:
    SdlTexture(SDL_Texture* texture, int width, int height, bool opaque,
               std::weak_ptr<int> rendererAlive)
        : Texture(width, height, opaque),
          texture_(texture),
          rendererAlive_(std::move(rendererAlive)) {}
    ~SdlTexture() override {
        // Destroying the renderer already freed every texture it made.
        if (!rendererAlive_.expired()) {
            SDL_DestroyTexture(texture_);
        } else {
            stretched_.abandon();
        }
    }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    SDL_Texture* handle() const { return texture_; }
    StretchedCopy& stretched() const { return stretched_; }

  private:
    SDL_Texture* texture_;
    std::weak_ptr<int> rendererAlive_;
    // Mutable because drawing receives textures as const, yet may need to make or replace the
    // stretched copy.
    mutable StretchedCopy stretched_;
};

namespace {

// Whether every pixel of an ARGB8888 surface is fully opaque.
bool allOpaque(const SDL_Surface* surface) {
    // An unknown layout counts as not opaque: that costs some blending, while a wrong "opaque"
    // would show see-through pixels as solid.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by pitch, since a row may be longer than its pixels need.
        const Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + 4 * x, sizeof pixel);
            // One pixel short of full alpha settles it: 0x80FFFFFF masked with 0xFF000000 gives
            // 0x80000000, so the picture has to be blended.
            if ((pixel & surface->format->Amask) != surface->format->Amask) return false;
        }
    }
    return true;
}

// The largest picture side accepted; bigger requests are refused rather
// than risking an allocation the renderer cannot honour.
constexpr int kMaxTextureSide = 16384;

// Turns RGBA pixels into the ARGB8888 layout where they lie: the two differ
// only in the order of red and blue.
void swapRedAndBlue(SDL_Surface* surface) {
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        // On a little-endian machine the bytes 10, 20, 30, 255 (red, green, blue, alpha) become
        // 30, 20, 10, 255, which is how ARGB8888 lies in memory. Green and alpha stay put.
        for (int x = 0; x < surface->w; ++x) std::swap(row[4 * x], row[4 * x + 2]);
    }
}

// An opaque picture drawn at full opacity covers what is under it: blending
// would only cost time.
SDL_BlendMode toSdl(BlendMode blend, bool opaque, Uint8 alpha) {
    // Additive comes first, since even an opaque picture must add to what is under it. Otherwise
    // an opaque picture at alpha 128 still blends.
    if (blend == BlendMode::Additive) return SDL_BLENDMODE_ADD;
    return opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer that cannot be queried is treated as a software one.
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::optional<PixelRect> narrowed(const std::optional<PixelRect>& clip,
                                  const std::optional<PixelRect>& part) {
    if (!part) return clip;
    // With a clip spanning x 0 to 100 and a part spanning 50 to 150, 50 to 100 remains. The result
    // may be empty, which is not the same as no clip.
    return clip ? intersection(*clip, *part) : *part;
}

}  // namespace

// The renderer and the offscreen target are borrowed and must outlive their use here. With an
// offscreen target, screenshots read that surface, so no copy of the last frame is kept. Members
// are initialised in the order of their declaration, so software_ has to be declared before
// canvas_, which reads it.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* offscreenTarget,
                                   bool keepLastFrame)
    : renderer_(renderer),
      offscreenTarget_(offscreenTarget),
      keepLastFrame_(keepLastFrame && !offscreenTarget),
      alive_(std::make_shared<int>(0)),
      software_(isSoftware(renderer)),
      canvas_(renderer, !software_) {}

SdlRenderBackend::~SdlRenderBackend() {
    if (lastFrame_) SDL_FreeSurface(lastFrame_);
}

// Takes over the surface and frees it on every path, so callers must not touch it afterwards. A
// null surface gives a null texture, which lets callers pass on a failed creation unchecked.
TexturePtr SdlRenderBackend::wrapSurface(SDL_Surface* surface, const std::string& what) {
    if (!surface) return nullptr;
    TexturePtr result;
    if (surface->w > kMaxTextureSide || surface->h > kMaxTextureSide) {
        log("texture too large (%dx%d): %s", surface->w, surface->h, what.c_str());
    } else if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface)) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        result = std::make_shared<SdlTexture>(texture, surface->w, surface->h, allOpaque(surface),
                                              alive_);
    } else {
        log("texture failed for %s: %s", what.c_str(), SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return result;
}

TexturePtr SdlRenderBackend::loadTexture(const std::string& fullPath) {
    // The surface belongs to this method from here on, and both paths below free it.
    SDL_Surface* loaded = PicturePrefetch::takeOrLoad(fullPath);
    if (!loaded) {
        log("image unreadable: %s (%s)", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    // One pixel layout for every picture keeps the software renderer on its
    // fast blending paths. An RGBA picture (most of them) is turned into it
    // where it was decoded, so that loading one needs no second copy of it.
    if (loaded->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(loaded)) {
        swapRedAndBlue(loaded);
        // This surface borrows the pixels of `loaded`, which therefore has to live until the
        // texture has been made from them. If the label cannot be created, wrapSurface() returns
        // null and `loaded` is still freed.
        SDL_Surface* relabelled = SDL_CreateRGBSurfaceWithFormatFrom(
            loaded->pixels, loaded->w, loaded->h, 32, loaded->pitch, SDL_PIXELFORMAT_ARGB8888);
        TexturePtr texture = wrapSurface(relabelled, fullPath);  // frees only the label
        SDL_FreeSurface(loaded);
        return texture;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        log("image conversion failed: %s (%s)", fullPath.c_str(), SDL_GetError());
        return nullptr;
    }
    return wrapSurface(converted, fullPath);
}

TexturePtr SdlRenderBackend::createTexture(int width, int height, const std::uint32_t* rgba) {
    // The side limit also keeps the row length below small: 16384 pixels of 4 bytes are 65536
    // bytes.
    if (!rgba || width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
        log("createTexture: refused %dx%d", width, height);
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // The input rows are packed without gaps, so `rgba` must hold width * height pixels. RGBA32
    // means the bytes lie as red, green, blue, alpha on any machine; opaque red reads as
    // 0xFF0000FF on a little-endian one.
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4,
                          SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        log("createTexture: conversion failed: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return wrapSurface(surface, "generated pixels");
}

void SdlRenderBackend::outputSize(int& width, int& height) const {
    // A failed query reports 0 by 0, which the frame loop ignores and endFrame() does not allocate
    // for.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = height = 0;
}

void SdlRenderBackend::beginFrame(Color4B clear) {
    canvas_.begin();
    partial_ = false;
    // A clip left over from the last frame must not cut this one.
    setClip(nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

// False means no partial frame was begun and nothing may be drawn as one. Nothing is cleared here:
// the colour is remembered and handed to the canvas when the parts begin.
bool SdlRenderBackend::beginPartialFrame(Color4B clear) {
    if (!canvas_.keepsPicture() || !canvas_.begin()) return false;
    partial_ = true;
    partClear_ = clear;
    setClip(nullptr);
    return true;
}

// Does nothing in a whole frame. The clip is worked out again because the part it is narrowed to
// has just changed.
void SdlRenderBackend::beginPart(const PixelRect& part) {
    if (!partial_) return;
    canvas_.beginPart(part, partClear_);
    applyClip();
}

// Takes several parts at once, on the canvas's scratch copy. While they are set, fills and
// unscaled copies are repeated for each part they touch, through eachPartOf(). False leaves the
// clip as it was.
bool SdlRenderBackend::beginParts(const std::vector<PixelRect>& parts) {
    if (!partial_ || !canvas_.beginPartsOnScratch(parts, partClear_)) return false;
    applyClip();
    return true;
}

void SdlRenderBackend::setClip(const PixelRect* rect) {
    // Kept as asked, not narrowed, so that the same request can be joined with the next part as
    // well.
    askedClip_ = rect ? std::optional<PixelRect>(*rect) : std::nullopt;
    applyClip();
}

void SdlRenderBackend::applyClip() {
    const std::optional<PixelRect> clip = narrowed(askedClip_, canvas_.clipToPart());
    // clip_ is only refreshed when there is a clip, so read it only while clipped_ is true.
    clipped_ = clip.has_value();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    clip_ = *clip;
    // An empty rectangle must hide everything; SDL reads a zero-sized clip
    // as "no clip", so it gets a one-pixel rectangle outside the output.
    SDL_Rect r{clip_.x, clip_.y, clip_.width, clip_.height};
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlRenderBackend::indicesValid(const int* indices, int indexCount, int vertexCount) const {
    // Without indices the vertices are taken three by three: 6 pass, 7 do not.
    if (!indices) return vertexCount % 3 == 0;
    if (indexCount <= 0 || indexCount % 3 != 0) return false;
    for (int i = 0; i < indexCount; ++i) {
        // Checked before anything follows the indices into the vertex array; with 4 vertices only
        // 0 to 3 are allowed.
        if (indices[i] < 0 || indices[i] >= vertexCount) return false;
    }
    return true;
}

bool SdlRenderBackend::insideClip(const Vertex2D* vertices, int vertexCount) const {
    for (int i = 0; i < vertexCount; ++i) {
        // Meaningful only while clipped_ is set. The far edges count as inside: with x 10 and
        // width 20, a corner at 30 is still uncut, because the last pixel covered is 29.
        if (vertices[i].x < static_cast<float>(clip_.x) ||
            vertices[i].y < static_cast<float>(clip_.y) ||
            vertices[i].x > static_cast<float>(clip_.x + clip_.width) ||
            vertices[i].y > static_cast<float>(clip_.y + clip_.height)) {
            return false;
        }
    }
    return true;
}

void SdlRenderBackend::drawTriangles(const Texture* texture, const Vertex2D* vertices,
                                     int vertexCount, const int* indices, int indexCount,
                                     BlendMode blend) {
    if (!vertices || vertexCount < 3) return;
    // One bad index drops the whole call, not just its triangle.
    if (!indicesValid(indices, indexCount, vertexCount)) {
        log("drawTriangles: bad index list (%d indices for %d vertices)", indexCount, vertexCount);
        return;
    }
    if (!texture && blend == BlendMode::Alpha) {
        const TriangleCoverage coverage =
            software_ ? TriangleCoverage::TruncatedCorners : TriangleCoverage::PixelCentres;
        // The rectangle must cover the pixels the triangles would have covered, and the software
        // renderer picks those differently, hence the coverage argument.
        if (const auto fill = asRectFill(vertices, vertexCount, indices, indexCount, coverage)) {
            drawFill(*fill);
            return;
        }
    }
    // Other colour-only triangles are drawn with a white texture: SDL's
    // software renderer ignores the additive mode for untextured geometry.
    if (!texture) {
        // Made on first use and kept. White times a vertex colour leaves that colour unchanged. If
        // it cannot be made, the cast below yields null, nothing is drawn, and the next call tries
        // again.
        if (!white_) {
            const std::uint32_t white = 0xFFFFFFFF;
            white_ = createTexture(1, 1, &white);
        }
        texture = white_.get();
    }
    const auto* ours = dynamic_cast<const SdlTexture*>(texture);
    if (!ours) return;
    SDL_Texture* handle = ours->handle();
    // SDL's software blits lose magnified pictures that the clip rectangle
    // cuts, so there cut quads go the triangle way; other renderers clip
    // exactly.
    const bool cutBySoftware = software_ && clipped_;
    if (!cutBySoftware || insideClip(vertices, vertexCount)) {
        if (const auto blit = asRectBlit(vertices, vertexCount, indices, indexCount,
                                         texture->pixelWidth(), texture->pixelHeight())) {
            drawBlit(*ours, *blit, blend);
            return;
        }
    }
    // A single see-through vertex is enough to need blending. The 0 passed below only stands for
    // "not 255", the one value toSdl() compares with.
    const bool opaqueColours = std::all_of(vertices, vertices + vertexCount,
                                           [](const Vertex2D& v) { return v.color.a == 255; });
    SDL_SetTextureBlendMode(handle, toSdl(blend, texture->isOpaque(), opaqueColours ? 255 : 0));
    // drawBlit() leaves its tint on the texture; here the vertices carry the colours, so the
    // texture goes back to neutral.
    SDL_SetTextureColorMod(handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(handle, 255);
    if (cutBySoftware) {
        // From here on the pointers lead into the clipper's own arrays, which must stay unchanged
        // until the draw. The result has an index list even if the caller gave none; an empty one
        // means everything was cut away.
        clipper_.clip(vertices, vertexCount, indices, indexCount, clip_);
        if (clipper_.indices().empty()) return;
        vertices = clipper_.vertices().data();
        vertexCount = static_cast<int>(clipper_.vertices().size());
        indices = clipper_.indices().data();
        indexCount = static_cast<int>(clipper_.indices().size());
    }
    // The buffer is kept between calls, so it allocates only when a larger batch than before comes
    // along.
    scratch_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex2D& v = vertices[i];
        scratch_[static_cast<size_t>(i)] =
            SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                       SDL_FPoint{v.u, v.v}};
    }
    SDL_RenderGeometry(renderer_, handle, scratch_.data(), vertexCount, indices,
                       indices ? indexCount : 0);
}

void SdlRenderBackend::drawFill(const RectFill& fill) {
    const SDL_Rect rect{fill.rect.x, fill.rect.y, fill.rect.width, fill.rect.height};
    // The blend mode is renderer state, so it is set for every fill. At alpha 255 replacing the
    // pixels gives the same result as blending them.
    SDL_SetRenderDrawBlendMode(renderer_,
                               fill.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, fill.color.r, fill.color.g, fill.color.b, fill.color.a);
    eachPartOf(fill.rect, [&] { SDL_RenderFillRect(renderer_, &rect); });
}

void SdlRenderBackend::drawBlit(const SdlTexture& texture, const RectBlit& blit, BlendMode blend) {
    SDL_Texture* handle = texture.handle();
    SDL_Rect source{blit.srcX, blit.srcY, blit.srcWidth, blit.srcHeight};
    // A blit is described by its centre: centre 100 and width 40 put the left edge at 80.
    SDL_FRect target{blit.centerX - blit.width / 2, blit.centerY - blit.height / 2, blit.width,
                     blit.height};
    const int flip = (blit.flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) |
                     (blit.flipVertical ? SDL_FLIP_VERTICAL : 0);
    const bool upright = blit.angle == 0.0f && flip == 0;
    // The software renderer cuts the target's corner and size down to whole
    // pixels (towards zero) before it stretches.
    const int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
    // At 200 by 100 the target has 20000 pixels, above the 16384 limit, and is stretched once; at
    // 100 by 100 it is stretched on each draw. The product is taken in 64 bits so that huge
    // targets cannot overflow it.
    if (software_ && upright && (width != source.w || height != source.h) &&
        static_cast<long long>(width) * height >= kStretchOnceFrom) {
        if (SDL_Texture* copy = texture.stretched().stretched(renderer_, handle, source.x, source.y,
                                                              source.w, source.h, width, height)) {
            handle = copy;
            // The copy already has the target's size, so the blit becomes one to one and takes the
            // exactly clipped path below. Without a copy, the original is stretched as usual.
            source = SDL_Rect{0, 0, width, height};
            target.w = static_cast<float>(width);
            target.h = static_cast<float>(height);
        }
        // The renderer was handed to the stretching code, so its clip is set again whether or not
        // a copy came back.
        applyClip();
    }
    // These come after the choice of handle, because the stretched copy is a texture of its own
    // with its own modes.
    SDL_SetTextureBlendMode(handle, toSdl(blend, texture.isOpaque(), blit.color.a));
    SDL_SetTextureColorMod(handle, blit.color.r, blit.color.g, blit.color.b);
    SDL_SetTextureAlphaMod(handle, blit.color.a);
    if (!upright) {
        // The null centre makes SDL turn the picture about the middle of the target, which is the
        // blit's own centre.
        SDL_RenderCopyExF(renderer_, handle, &source, &target, blit.angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // A picture drawn one to one is cut exactly by a clip rectangle.
    if (width == source.w && height == source.h) {
        // Cut down to whole pixels as the software renderer does it: a corner at 10.7 covers from
        // 10.
        const PixelRect covered{static_cast<int>(target.x), static_cast<int>(target.y), width,
                                height};
        eachPartOf(covered, [&] { SDL_RenderCopyF(renderer_, handle, &source, &target); });
        return;
    }
    // A stretched picture is drawn in one go, not part by part, as a clip rectangle may not cut it
    // exactly.
    SDL_RenderCopyF(renderer_, handle, &source, &target);
}

template <typename Draw>
void SdlRenderBackend::eachPartOf(const PixelRect& covered, Draw draw) {
    // Without parts, one draw under the standing clip does. Otherwise draw() runs once for every
    // part it touches, so the parts must not overlap, or a translucent draw would blend twice
    // there.
    const std::vector<PixelRect>& parts = canvas_.partsOnScratch();
    if (parts.empty()) {
        draw();
        return;
    }
    // On the scratch copy only the parts are kept: what is drawn outside
    // them is drawn for nothing.
    for (const PixelRect& part : parts) {
        PixelRect inside = intersection(part, covered);
        if (askedClip_) inside = intersection(inside, *askedClip_);
        // Skipping is needed, not just cheaper: SDL takes a zero-sized clip as none, and the draw
        // would land everywhere.
        if (isEmpty(inside)) continue;
        const SDL_Rect r{inside.x, inside.y, inside.width, inside.height};
        SDL_RenderSetClipRect(renderer_, &r);
        draw();
    }
    // The loop leaves the last part's rectangle set; later draws expect the joined clip.
    applyClip();
}

void SdlRenderBackend::endFrame() {
    canvas_.show();
    if (keepLastFrame_) {
        int w = 0, h = 0;
        outputSize(w, h);
        // A kept frame of another size cannot take the new pixels, so it is made anew. If that
        // fails nothing is kept, and saveScreenshot() reports that there is no frame.
        if (lastFrame_ && (lastFrame_->w != w || lastFrame_->h != h)) {
            SDL_FreeSurface(lastFrame_);
            lastFrame_ = nullptr;
        }
        if (!lastFrame_ && w > 0 && h > 0) {
            lastFrame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        }
        if (lastFrame_) {
            // Read before presenting, since SDL does not promise what the back buffer holds
            // afterwards.
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, lastFrame_->pixels,
                                 lastFrame_->pitch);
        }
    }
    SDL_RenderPresent(renderer_);
    ++framesPresented_;
    if (partial_) ++partialFramesPresented_;
}

bool SdlRenderBackend::saveScreenshot(const std::string& pngPath) {
    SDL_Surface* frame = offscreenTarget_ ? offscreenTarget_ : lastFrame_;
    // The offscreen target exists before anything is drawn on it, so the frame count is checked
    // too. Without such a target this works only if the backend was told to keep its last frame.
    if (!frame || framesPresented_ == 0) {
        log("screenshot: no presented frame to save");
        return false;
    }
    if (IMG_SavePNG(frame, pngPath.c_str()) != 0) {
        log("screenshot: cannot write %s: %s", pngPath.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
