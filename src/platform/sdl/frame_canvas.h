#pragma once

#include <optional>
#include <vector>

#include "platform/engine/render_backend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// The render target frames are drawn on before they are shown. The
// output's own pixels are undefined after a present; the canvas keeps
// them, so that a later frame may draw only the parts that changed.
//
// A part is drawn straight on the canvas, kept to the part by the clip
// rectangle, where the renderer clips exactly. SDL's software renderer
// does not: it shifts magnified pictures that the clip rectangle cuts. There
// the parts are drawn unclipped on a scratch copy, all in one go, and only
// the parts are copied over, so they show exactly what a whole frame shows.
class FrameCanvas {
  public:
    FrameCanvas(SDL_Renderer* renderer, bool clipsExactly);
    ~FrameCanvas();
    FrameCanvas(const FrameCanvas&) = delete;
    FrameCanvas& operator=(const FrameCanvas&) = delete;

    // Directs drawing to a canvas of the output's size, made anew (the kept
    // picture lost) when the size changed; false when the renderer cannot
    // draw on one, and drawing goes to the output.
    bool begin();
    // Whether the canvas holds the last shown picture at the output's size.
    bool keepsPicture() const;
    // The picture is gone (the renderer lost its targets).
    void forgetPicture() { kept_ = false; }

    // Clears `part` to `clear` and directs drawing to it; the part before,
    // if any, is finished first.
    void beginPart(const PixelRect& part, Color4B clear);
    // Where the renderer does not clip exactly: clears every part on the
    // scratch copy and directs drawing there, unclipped, so that a command
    // reaching into several parts is drawn once; each part is copied over
    // when the frame is shown. False (nothing changed) where the renderer
    // clips exactly, or without a scratch copy.
    bool beginPartsOnScratch(const std::vector<PixelRect>& parts, Color4B clear);
    // Where drawing must be kept to the current part by clipping (on the
    // canvas itself); none while drawing on the scratch copy or outside a
    // part.
    const std::optional<PixelRect>& clipToPart() const { return clipToPart_; }
    // The parts being drawn on the scratch copy; none while drawing on the
    // canvas itself. Only these are copied over: drawing may be kept to them.
    const std::vector<PixelRect>& partsOnScratch() const;

    // Finishes the frame: copies the canvas to the output, which becomes the
    // target again. Nothing when begin() did not direct drawing to it.
    void show();

  private:
    bool outputSize(int& width, int& height) const;
    void finishPart();
    // Fills the current parts with `clear` on the current target.
    void clearParts(Color4B clear);
    // The scratch copy at the canvas's size; null when it cannot be made.
    SDL_Texture* scratch();

    SDL_Renderer* renderer_;
    bool clipsExactly_;
    SDL_Texture* canvas_ = nullptr;
    SDL_Texture* scratch_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool drawing_ = false;
    bool kept_ = false;
    // The parts drawn on the scratch copy, or the one drawn on the canvas.
    std::vector<PixelRect> parts_;
    bool partOnScratch_ = false;
    std::optional<PixelRect> clipToPart_;
};

}  // namespace engine::sdl
