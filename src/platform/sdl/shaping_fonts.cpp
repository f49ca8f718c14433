/*
 * Picks which font of the chain draws a character and measures runs of text with SDL_ttf.
 * Direction and script are settings stored on the font itself, so prepare() has to run before each
 * measuring or drawing; otherwise the previous run's settings would apply.
 */
#include "platform/sdl/shaping_fonts.h"

#include <SDL_ttf.h>

#include "platform/engine/utf8.h"

namespace engine::sdl {

namespace {

bool isArabic(char32_t cp) {
    return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
           (cp >= 0x08A0 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
           (cp >= 0xFE70 && cp <= 0xFEFF);
}

}  // namespace

bool ShapingFonts::provides(int index, char32_t cp) const {
    return TTF_GlyphIsProvided32(font(index), static_cast<Uint32>(cp)) != 0;
}

int ShapingFonts::choose(char32_t cp, int previous, bool strong) const {
    // Staying with the previous font avoids needless switches: a space after a word in font 2
    // stays in font 2, even if font 0 has one too. `strong` turns this off.
    if (previous >= 0 && !strong && provides(previous, cp)) return previous;
    for (int i = 0; i < count(); ++i) {
        if (provides(i, cp)) return i;
    }
    // Nobody has it: the label's own font draws its missing-glyph box.
    return 0;
}

void ShapingFonts::prepare(TTF_Font* f, bool rightToLeft, std::u32string_view text) {
    bool arabic = false;
    // One Arabic letter is enough to shape the whole text as Arabic.
    for (char32_t cp : text) arabic = arabic || isArabic(cp);
    TTF_SetFontDirection(f, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, arabic ? "Arab" : "Latn");
}

int ShapingFonts::measure(int index, bool rightToLeft, std::u32string_view text) const {
    if (text.empty()) return 0;
    prepare(font(index), rightToLeft, text);
    int width = 0;
    int height = 0;
    // A failed measurement counts as zero width.
    if (TTF_SizeUTF8(font(index), utf8::encode(text).c_str(), &width, &height) != 0) return 0;
    return width;
}

}  // namespace engine::sdl
