#include "platform/sdl/stretched_copy.h"

#include <SDL.h>

namespace engine::sdl {

StretchedCopy::~StretchedCopy() {
    if (copy_) SDL_DestroyTexture(copy_);
}

SDL_Texture* StretchedCopy::stretched(SDL_Renderer* renderer, SDL_Texture* source, int x, int y,
                                      int w, int h, int width, int height) {
    const Size asked{x, y, w, h, width, height};
    if (copy_ && asked == made_) return copy_;
    // Twice the same size in a row before a copy is made.
    const bool steady = asked == lastAsked_;
    lastAsked_ = asked;
    if (!steady) return nullptr;
    if (copy_) SDL_DestroyTexture(copy_);
    copy_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                              height);
    if (!copy_) return nullptr;
    made_ = asked;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    // The texels as they are, alpha and all: blending and tints come when
    // the copy is drawn, as they come after the stretch in a stretching blit.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_NONE);
    const SDL_Rect from{x, y, w, h};
    const SDL_Rect to{0, 0, width, height};
    const bool made = SDL_SetRenderTarget(renderer, copy_) == 0 &&
                      SDL_RenderSetClipRect(renderer, nullptr) == 0 &&
                      SDL_RenderCopy(renderer, source, &from, &to) == 0;
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    if (!made) {
        SDL_DestroyTexture(copy_);
        copy_ = nullptr;
    }
    return copy_;
}

}  // namespace engine::sdl
