/*
 * Keeps each frame on a canvas texture, so that a later one can redraw just some rectangles of it.
 * begin() makes the canvas fit the output and sets drawing_, without which the part calls and
 * show() do nothing. Starting a part finishes the one before, which for scratch drawing means
 * copying its rectangles to the canvas. show() finishes the last part, copies the canvas to the
 * output and marks the picture as kept.
 */
#include "platform/sdl/frame_canvas.h"

#include <SDL.h>

#include "platform/services/log.h"

namespace engine::sdl {

namespace {

// A target the size of the output, copied pixel for pixel.
SDL_Texture* makeTarget(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        log("no canvas (%s): frames are drawn whole", SDL_GetError());
        return nullptr;
    }
    // Copies must replace what lies beneath, alpha included; blending would let the old picture
    // show through translucent pixels.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

void destroy(SDL_Texture*& texture) {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
}

SDL_Rect toSdl(const PixelRect& rect) {
    return SDL_Rect{rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

FrameCanvas::FrameCanvas(SDL_Renderer* renderer, bool clipsExactly)
    : renderer_(renderer), clipsExactly_(clipsExactly) {}

FrameCanvas::~FrameCanvas() {
    destroy(canvas_);
    destroy(scratch_);
}

bool FrameCanvas::outputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
    return width > 0 && height > 0;
}

// The size is asked for again because the output may have been resized since show() set kept_.
bool FrameCanvas::keepsPicture() const {
    int width = 0, height = 0;
    return kept_ && canvas_ && outputSize(width, height) && width == width_ && height == height_;
}

bool FrameCanvas::begin() {
    parts_.clear();
    clipToPart_.reset();
    int width = 0, height = 0;
    drawing_ = false;
    if (!outputSize(width, height) || !SDL_RenderTargetSupported(renderer_)) {
        kept_ = false;
        return false;
    }
    // Both textures go together, as finishPart() uses the same coordinates in each: after a change
    // from 960x540 to 1280x720, an old scratch copy would lack the right and bottom parts.
    if (canvas_ && (width != width_ || height != height_)) {
        destroy(canvas_);
        destroy(scratch_);
        kept_ = false;
    }
    if (!canvas_) {
        canvas_ = makeTarget(renderer_, width, height);
        width_ = width;
        height_ = height;
    }
    drawing_ = canvas_ && SDL_SetRenderTarget(renderer_, canvas_) == 0;
    // A frame drawn straight on the output leaves the canvas behind.
    if (!drawing_) kept_ = false;
    return drawing_;
}

SDL_Texture* FrameCanvas::scratch() {
    if (!scratch_) scratch_ = makeTarget(renderer_, width_, height_);
    return scratch_;
}

void FrameCanvas::beginPart(const PixelRect& part, Color4B clear) {
    if (!drawing_) return;
    finishPart();
    parts_ = {part};
    partOnScratch_ = !clipsExactly_ && scratch() && SDL_SetRenderTarget(renderer_, scratch_) == 0;
    // Only recorded, not set on the renderer: clearParts() turns clipping off next, so the drawing
    // code must apply clipToPart() itself.
    if (!partOnScratch_) clipToPart_ = part;
    clearParts(clear);
}

bool FrameCanvas::beginPartsOnScratch(const std::vector<PixelRect>& parts, Color4B clear) {
    if (!drawing_ || clipsExactly_) return false;
    finishPart();
    if (!scratch() || SDL_SetRenderTarget(renderer_, scratch_) != 0) return false;
    parts_ = parts;
    partOnScratch_ = true;
    clearParts(clear);
    return true;
}

const std::vector<PixelRect>& FrameCanvas::partsOnScratch() const {
    static const std::vector<PixelRect> kNone;
    return partOnScratch_ ? parts_ : kNone;
}

void FrameCanvas::clearParts(Color4B clear) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending, a translucent clear colour replaces the old pixels instead of tinting
    // them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    for (const PixelRect& part : parts_) {
        const SDL_Rect rect = toSdl(part);
        SDL_RenderFillRect(renderer_, &rect);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameCanvas::finishPart() {
    if (!parts_.empty() && partOnScratch_) {
        SDL_SetRenderTarget(renderer_, canvas_);
        SDL_RenderSetClipRect(renderer_, nullptr);
        for (const PixelRect& part : parts_) {
            const SDL_Rect rect = toSdl(part);
            // One rectangle serves as source and destination, so a part at (10, 20) lands at (10,
            // 20) on the canvas.
            SDL_RenderCopy(renderer_, scratch_, &rect, &rect);
        }
    }
    parts_.clear();
    partOnScratch_ = false;
    clipToPart_.reset();
}

void FrameCanvas::show() {
    if (!drawing_) return;
    // Must come before the target changes, since scratch parts still have to reach the canvas.
    finishPart();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    drawing_ = false;
    kept_ = true;
}

}  // namespace engine::sdl
