#include "platform/sdl/font_cache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/services/log.h"

namespace engine::sdl {

namespace {

// Sizes outside this range are clamped: nothing on screen needs more, and a
// huge size would make FreeType allocate enormous glyph bitmaps.
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

}  // namespace

FontCache::FontCache() {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) log("fonts: SDL_ttf could not start: %s", TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& entry : fonts_) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontCache::get(const std::string& path, int pixelSize, int outline) {
    if (!ttfStarted_ || path.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    outline = std::clamp(outline, 0, kMaxPixelSize);
    Key key{path, pixelSize, outline};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;

    // A file already known to be unusable is not tried again at other sizes.
    Key failedKey{path, 0, 0};
    if (fonts_.count(failedKey)) return nullptr;

    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        log("font unusable: %s (%s)", path.c_str(), TTF_GetError());
        fonts_.emplace(failedKey, nullptr);
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, font);
    return font;
}

}  // namespace engine::sdl
