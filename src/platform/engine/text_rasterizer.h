#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/render_backend.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// How a label wants its text drawn; sizes are output pixels.
struct TextStyle {
    std::string fontFile;  // full path of the primary font
    float fontSize = 24;
    Color4B color;
    TextAlign align = TextAlign::Left;
    int wrapWidth = 0;  // 0: one line per explicit line break
    int outlineSize = 0;
    Color4B outlineColor{0, 0, 0, 255};
    bool shadow = false;
    float shadowOffsetX = 0, shadowOffsetY = 0;  // y down
    int shadowBlur = 0;
    Color4B shadowColor{0, 0, 0, 128};
};

// One character's box inside the bitmap, in logical (memory) order of the
// text, so a label can make one node per letter.
struct LetterBox {
    int x = 0, y = 0, width = 0, height = 0;
};

struct TextBitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgba;  // straight alpha, as createTexture takes it
    std::vector<LetterBox> letters;   // one per code point of the text
};

// Turns UTF-8 text into pixels: shaping (Arabic joined and right to left,
// digits and Latin runs kept in reading order), line breaking, alignment,
// outline and blurred shadow, with a fallback chain of fonts for characters
// the primary font lacks.
class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // Fonts tried, in order, for characters the style's font does not have.
    virtual void setFallbackFonts(const std::vector<std::string>& fullPaths) = 0;
    // False when nothing can be drawn (no usable font); out is then empty.
    virtual bool render(const std::string& utf8, const TextStyle& style, TextBitmap& out) = 0;
};

}  // namespace engine
