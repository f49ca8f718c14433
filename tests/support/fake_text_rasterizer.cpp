/*
 * Lays out text by arithmetic alone, so tests can predict each letter box and the bitmap size
 * without a font. It also keeps the number of calls and the last style.
 */
#include "support/fake_text_rasterizer.h"

#include <algorithm>

namespace testing_support {

bool FakeTextRasterizer::render(const std::string& utf8, const engine::TextStyle& style,
                                engine::TextBitmap& out) {
    ++renders;
    lastStyle = style;
    // A failed call still counts in renders and leaves out untouched.
    if (style.fontFile.find("broken") != std::string::npos) return false;
    const int advance = static_cast<int>(style.fontSize / 2);
    const int lineHeight = static_cast<int>(style.fontSize);
    int column = 0, line = 0, widest = 0;
    out = engine::TextBitmap{};
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // UTF-8 continuation bytes are skipped, so a two-byte letter gets one box.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        if (utf8[i] == '\n') {
            // The empty box keeps letters at one entry per code point.
            out.letters.push_back({column * advance, line * lineHeight, 0, 0});
            column = 0;
            ++line;
            continue;
        }
        // At font size 20 a letter is 10 wide, so with wrap width 35 the fourth (40) starts a new
        // line. A letter wider than the limit stays put at column 0.
        if (style.wrapWidth > 0 && (column + 1) * advance > style.wrapWidth && column > 0) {
            column = 0;
            ++line;
        }
        out.letters.push_back({column * advance, line * lineHeight, advance, lineHeight});
        widest = std::max(widest, ++column);
    }
    out.width = std::max(1, widest * advance);
    out.height = (line + 1) * lineHeight;
    out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height),
                    0xffffffffu);
    return true;
}

}  // namespace testing_support
