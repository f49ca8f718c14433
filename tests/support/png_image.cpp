/*
 * Loads a picture through SDL_image into plain colour values and offers the comparison and text
 * form that pixel checks use.
 */
#include "support/png_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

namespace testing_support {

Image readPng(const std::string& path) {
    Image image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return image;
    // RGBA32 puts the bytes in R, G, B, A order on any platform, which the indexing below relies
    // on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch because it can be larger than 4 * w.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            image.pixels.push_back(engine::Color4B{p[0], p[1], p[2], p[3]});
        }
    }
    SDL_FreeSurface(rgba);
    return image;
}

// Alpha counts too. With tolerance 3, channels 250 and 253 match but 250 and 254 don't.
bool near(engine::Color4B a, engine::Color4B b, int tolerance) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

std::string describe(engine::Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

}  // namespace testing_support
