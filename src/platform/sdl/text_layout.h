#pragma once

#include <string>
#include <vector>

#include "platform/engine/text_rasterizer.h"
#include "platform/sdl/shaping_fonts.h"

namespace engine::sdl {

// A stretch of text drawn in one call: one font, one direction. `top` is
// where the font's own line box starts, so runs of different fonts share
// a baseline.
struct PlacedRun {
    int font = 0;
    bool rightToLeft = false;
    std::u32string text;
    int x = 0;
    int top = 0;
};

// Where every piece of a label goes, in pixels from its top-left corner,
// before anything is drawn: lines broken at spaces to the wrap width (a word
// longer than the line is broken between letters), each line cut into
// bidirectional runs and aligned, and a box for every code point.
struct TextLayout {
    int width = 0;
    int height = 0;
    std::vector<PlacedRun> runs;
    std::vector<LetterBox> letters;  // logical order, one per code point

    static TextLayout build(const std::u32string& text, const ShapingFonts& fonts, int wrapWidth,
                            TextAlign align);
};

}  // namespace engine::sdl
