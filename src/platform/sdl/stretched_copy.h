#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// A picture that SDL's software renderer stretches again on every frame it
// draws, kept stretched to the size it is drawn at. Drawn from here one to
// one, it sets the same pixels as the stretching blit would (the renderer
// stretches the same texels to the same whole-pixel size either way), at a
// fraction of the cost, and a clip rectangle cuts it exactly where the
// stretching blit would shift what it samples.
class StretchedCopy {
  public:
    StretchedCopy() = default;
    ~StretchedCopy();
    StretchedCopy(const StretchedCopy&) = delete;
    StretchedCopy& operator=(const StretchedCopy&) = delete;

    // The texels (x, y, w, h) of `source` stretched to width x height, or
    // null while that size is new: a picture whose size changes from frame
    // to frame (a zoom) is stretched as it is drawn. The renderer's target
    // is the same afterwards, but its clip rectangle is lifted.
    SDL_Texture* stretched(SDL_Renderer* renderer, SDL_Texture* source, int x, int y, int w, int h,
                           int width, int height);
    // The renderer freed every texture it made; nothing is left to free.
    void abandon() { copy_ = nullptr; }

  private:
    struct Size {
        int x = 0, y = 0, w = 0, h = 0, width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    SDL_Texture* copy_ = nullptr;
    Size made_;
    Size lastAsked_;
};

}  // namespace engine::sdl
