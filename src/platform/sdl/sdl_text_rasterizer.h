#pragma once

#include <string>
#include <vector>

#include "platform/engine/text_rasterizer.h"
#include "platform/sdl/font_cache.h"

struct SDL_Surface;

namespace engine::sdl {

class AlphaMask;

// TextRasterizer over SDL_ttf (shaping by HarfBuzz) and FriBidi. Fallback
// fonts of the same weight as the label's font (the part of the file name
// after the last '-') are tried before the others.
class SdlTextRasterizer final : public TextRasterizer {
  public:
    void setFallbackFonts(const std::vector<std::string>& fullPaths) override;
    bool render(const std::string& utf8, const TextStyle& style, TextBitmap& out) override;

  private:
    // Draws one run's coverage into `mask` with its top-left corner at (x, y).
    static void stamp(TTF_Font* font, bool rightToLeft, const std::u32string& text, int x, int y,
                      AlphaMask& mask);

    FontCache fonts_;
    std::vector<std::string> fallbacks_;
};

}  // namespace engine::sdl
