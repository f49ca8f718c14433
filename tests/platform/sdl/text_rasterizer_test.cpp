/*
 * Renders short texts with real Noto fonts and checks the resulting pixels and letter boxes. The
 * checks compare positions, sizes and ink between renders or within one bitmap, not against stored
 * images. Most texts go through the fixture's render(), which fills in a Latin font and checks the
 * pixel count; tests that need other fallback fonts, or expect a failure, build a rasterizer of
 * their own. The fonts are read from a fixed system folder, so they must be installed there.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_text_rasterizer.h"

namespace {

using engine::LetterBox;
using engine::TextBitmap;
using engine::TextStyle;

// Must stay above the two paths built from it: strings at namespace scope are constructed in the
// order they are written, and the paths need this one ready.
const std::string kFonts = "/usr/share/fonts/truetype/noto/";
const std::string kLatin = kFonts + "NotoSans-Bold.ttf";
const std::string kArabic = kFonts + "NotoSansArabic-Bold.ttf";

// Takes the byte at offset 3 in memory, so the result does not depend on the machine's byte order.
// There is no bounds check: x and y must lie inside the bitmap.
std::uint8_t alphaAt(const TextBitmap& bitmap, int x, int y) {
    const std::uint32_t pixel =
        bitmap.rgba[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) +
                    static_cast<size_t>(x)];
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&pixel);
    return bytes[3];
}

// The pointer leads into the bitmap's own pixels, red, green, blue, alpha in that order, and is
// valid only while rgba is neither resized nor destroyed.
const std::uint8_t* bytesAt(const TextBitmap& bitmap, int x, int y) {
    return reinterpret_cast<const std::uint8_t*>(
        &bitmap.rgba[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) +
                     static_cast<size_t>(x)]);
}

// Counts the pixels more than half opaque (alpha 129 and up); each comparison adds 0 or 1. The box
// must lie inside the bitmap, since alphaAt does not check.
int inkIn(const TextBitmap& bitmap, const LetterBox& box) {
    int ink = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) ink += alphaAt(bitmap, x, y) > 128;
    }
    return ink;
}

// Adds alpha values instead of counting pixels, so soft edges weigh in by their coverage.
long long totalInk(const TextBitmap& bitmap) {
    long long sum = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) sum += alphaAt(bitmap, x, y);
    }
    return sum;
}

class TextRasterizerTest : public ::testing::Test {
  protected:
    TextRasterizerTest() { rasterizer_.setFallbackFonts({kArabic}); }

    // The style is taken by value, so filling in the default font does not touch the caller's
    // copy. The checks are EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    TextBitmap render(const std::string& text, TextStyle style = {}) {
        if (style.fontFile.empty()) style.fontFile = kLatin;
        TextBitmap bitmap;
        EXPECT_TRUE(rasterizer_.render(text, style, bitmap)) << text;
        EXPECT_EQ(bitmap.rgba.size(),
                  static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
        return bitmap;
    }

    engine::sdl::SdlTextRasterizer rasterizer_;
};

TEST_F(TextRasterizerTest, LettersCarryInkInsideTheirBoxesInReadingOrder) {
    TextStyle style;
    style.color = engine::Color4B{10, 20, 30, 255};
    const auto bitmap = render("Hello", style);
    ASSERT_EQ(bitmap.letters.size(), 5u);
    for (size_t i = 0; i < bitmap.letters.size(); ++i) {
        const LetterBox& box = bitmap.letters[i];
        EXPECT_GT(inkIn(bitmap, box), 0) << "letter " << i;
        EXPECT_LE(box.x + box.width, bitmap.width);
        EXPECT_LE(box.y + box.height, bitmap.height);
        if (i > 0) {
            // Neighbours may overlap by one pixel: after a box at x 10 with width 8, the next may
            // start at 17.
            EXPECT_GE(box.x, bitmap.letters[i - 1].x + bitmap.letters[i - 1].width - 1);
        }
    }
    // Ink is drawn in the label's colour.
    const LetterBox& h = bitmap.letters[0];
    bool found = false;
    for (int y = h.y; y < h.y + h.height && !found; ++y) {
        for (int x = h.x; x < h.x + h.width && !found; ++x) {
            // Only a fully opaque pixel is compared, as it must hold the exact label colour. The
            // first one found ends both loops.
            if (alphaAt(bitmap, x, y) == 255) {
                const auto* p = bytesAt(bitmap, x, y);
                EXPECT_EQ(p[0], 10);
                EXPECT_EQ(p[1], 20);
                EXPECT_EQ(p[2], 30);
                found = true;
            }
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(TextRasterizerTest, ArabicReadsRightToLeftWhileDigitsAndLatinKeepTheirOrder) {
    // "points 123 abc" with an Arabic word first.
    const std::u8string text = u8"النقاط 123 abc";
    const auto bitmap = render(std::string(text.begin(), text.end()));
    // One box per character, not per UTF-8 byte: 6 Arabic letters (0 to 5), a space, the digits (7
    // to 9), a space, and "abc" (11 to 13). Boxes are indexed in reading order, wherever they
    // stand on the line.
    ASSERT_EQ(bitmap.letters.size(), 14u);
    const auto& l = bitmap.letters;
    // Digits and Latin letters run left to right inside the Arabic line.
    EXPECT_LT(l[7].x, l[8].x);
    EXPECT_LT(l[8].x, l[9].x);
    EXPECT_LT(l[11].x, l[12].x);
    EXPECT_LT(l[12].x, l[13].x);
    // The Arabic word comes first in reading order, so it stands rightmost;
    // its own letters run right to left.
    EXPECT_GT(l[0].x, l[13].x);
    EXPECT_GT(l[0].x, l[9].x);
    EXPECT_GT(l[0].x, l[5].x);
    // The number stands right of the Latin word (both after the word in an
    // Arabic sentence).
    EXPECT_GT(l[7].x, l[13].x);
    // The first and last character of each run; the spaces at 6 and 10 are left out because they
    // have no ink.
    for (int i : {0, 5, 7, 9, 11, 13}) EXPECT_GT(inkIn(bitmap, l[static_cast<size_t>(i)]), 0) << i;
}

TEST_F(TextRasterizerTest, ArabicIndicDigitsKeepTheirOrder) {
    const std::u8string text = u8"العدد ١٢٣";
    const auto bitmap = render(std::string(text.begin(), text.end()));
    // Five letters, a space at 5, then the digits at 6 to 8.
    ASSERT_EQ(bitmap.letters.size(), 9u);
    EXPECT_LT(bitmap.letters[6].x, bitmap.letters[7].x);
    EXPECT_LT(bitmap.letters[7].x, bitmap.letters[8].x);
    EXPECT_GT(bitmap.letters[0].x, bitmap.letters[8].x);
}

TEST_F(TextRasterizerTest, CharactersMissingFromTheFontComeFromTheFallback) {
    const std::u8string arabic = u8"سلام";
    const std::string word(arabic.begin(), arabic.end());
    TextStyle arabicStyle;
    arabicStyle.fontFile = kArabic;
    const auto direct = render(word, arabicStyle);
    const auto viaFallback = render(word);  // Latin font first, Arabic as fallback
    EXPECT_EQ(viaFallback.width, direct.width);
    // The ink may differ by 2 percent: a direct total of 100000 allows 2000 either way.
    EXPECT_NEAR(static_cast<double>(totalInk(viaFallback)), static_cast<double>(totalInk(direct)),
                0.02 * static_cast<double>(totalInk(direct)));

    // The fixture's rasterizer already has the Arabic fallback, so a separate one is needed to see
    // the text without it. Rendering still succeeds when the font lacks the letters.
    engine::sdl::SdlTextRasterizer latinOnly;
    TextBitmap boxes;
    TextStyle latinStyle;
    latinStyle.fontFile = kLatin;
    ASSERT_TRUE(latinOnly.render(word, latinStyle, boxes));
    EXPECT_NE(boxes.width, direct.width)
        << "without a fallback the letters are missing-glyph boxes";

    // A regular label takes the regular Arabic face, even listed second.
    engine::sdl::SdlTextRasterizer weights;
    // The bold face is listed first on purpose: if the list order alone decided, the width would
    // match the bold render and not the regular one.
    weights.setFallbackFonts({kArabic, kFonts + "NotoSansArabic-Regular.ttf"});
    TextStyle regular;
    regular.fontFile = kFonts + "NotoSans-Regular.ttf";
    TextStyle arabicRegular;
    arabicRegular.fontFile = kFonts + "NotoSansArabic-Regular.ttf";
    TextBitmap viaWeight, directRegular;
    ASSERT_TRUE(weights.render(word, regular, viaWeight));
    ASSERT_TRUE(weights.render(word, arabicRegular, directRegular));
    EXPECT_EQ(viaWeight.width, directRegular.width);
    EXPECT_NE(viaWeight.width, direct.width) << "bold and regular differ in width";

    // One label mixing Latin, Turkish and Arabic.
    const std::u8string mixed = u8"Şeş ğü سلام 6";
    const auto label = render(std::string(mixed.begin(), mixed.end()));
    // Letters at 0 to 2, 4 to 5 and 7 to 10, the digit at 12, and spaces at 3, 6 and 11.
    ASSERT_EQ(label.letters.size(), 13u);
    for (size_t i : {0u, 2u, 4u, 7u, 10u, 12u}) EXPECT_GT(inkIn(label, label.letters[i]), 0) << i;
}

TEST_F(TextRasterizerTest, WrapsAtSpacesToTheWrapWidthAndAligns) {
    TextStyle style;
    style.wrapWidth = 120;
    style.align = engine::TextAlign::Right;
    const auto single = render("Backgammon");
    const auto wrapped = render("Roll the dice and move", style);
    // The bitmap takes the full wrap width even though the text's lines may be narrower.
    EXPECT_EQ(wrapped.width, 120);
    EXPECT_GE(wrapped.height, 2 * single.height);
    for (const auto& box : wrapped.letters) EXPECT_LE(box.x + box.width, 120);
    // Right alignment: the last letters of the lines end at the same edge.
    const auto& last = wrapped.letters.back();
    const auto& firstLineEnd = wrapped.letters[7];  // "Roll the" ends at 'e'
    EXPECT_LT(firstLineEnd.y, last.y);
    // Both lines end in 'e', so the same glyph is compared at the edge; 2 pixels of difference are
    // allowed.
    EXPECT_NEAR(firstLineEnd.x + firstLineEnd.width, last.x + last.width, 2);

    // A word longer than the line is cut between letters.
    const auto cut = render("Backgammonbackgammon", style);
    EXPECT_EQ(cut.width, 120);
    EXPECT_GT(cut.height, single.height);

    // Explicit line breaks start new lines.
    const auto lines = render("one\ntwo\n\nfour");
    // Line breaks get boxes too: "one" is 0 to 2, breaks sit at 3, 7 and 8, "two" starts at 4 and
    // "four" at 9.
    ASSERT_EQ(lines.letters.size(), 13u);
    EXPECT_LT(lines.letters[0].y, lines.letters[4].y);
    EXPECT_LT(lines.letters[4].y, lines.letters[9].y);
}

TEST_F(TextRasterizerTest, OutlineSurroundsTheInk) {
    TextStyle style;
    style.color = engine::Color4B{255, 255, 255, 255};
    style.outlineSize = 3;
    style.outlineColor = engine::Color4B{255, 0, 0, 255};
    const auto plain = render("I");
    const auto outlined = render("I", style);
    // The outline adds its 3 pixels on both sides, hence 6 in each direction.
    EXPECT_EQ(outlined.width, plain.width + 6);
    EXPECT_EQ(outlined.height, plain.height + 6);
    // Across the middle of the stem: red, then white, then red.
    const LetterBox& box = outlined.letters[0];
    const int y = box.y + box.height / 2;
    int firstInk = -1, firstWhite = -1;
    for (int x = 0; x < outlined.width; ++x) {
        if (firstInk < 0 && alphaAt(outlined, x, y) > 200) firstInk = x;
        const auto* p = bytesAt(outlined, x, y);
        // Red and white both have a full red channel, so green is what tells the letter from its
        // outline.
        if (firstWhite < 0 && p[3] > 200 && p[1] > 200) firstWhite = x;
    }
    // Stops the test before firstInk is used as a coordinate when no ink was found and it is still
    // -1.
    ASSERT_GE(firstInk, 0);
    ASSERT_GT(firstWhite, firstInk);
    EXPECT_EQ(bytesAt(outlined, firstInk, y)[0], 255);
    EXPECT_LT(bytesAt(outlined, firstInk, y)[1], 60);
}

TEST_F(TextRasterizerTest, ShadowIsOffsetAndBlurred) {
    TextStyle sharp;
    sharp.shadow = true;
    sharp.shadowOffsetX = 6;
    sharp.shadowOffsetY = 6;
    sharp.shadowColor = engine::Color4B{0, 0, 255, 255};
    TextStyle soft = sharp;
    soft.shadowBlur = 3;
    const auto plain = render("I");
    const auto hard = render("I", sharp);
    const auto blurred = render("I", soft);
    EXPECT_EQ(hard.width, plain.width + 6);
    // Below and right of the stem the shadow shows in its own colour.
    const LetterBox& box = hard.letters[0];
    // The middle of the letter's box moved by the shadow offset: a box at x 2 with width 8 gives
    // cx = 2 + 4 + 6 = 12.
    const int cx = box.x + box.width / 2 + 6, cy = box.y + box.height / 2 + 6;
    EXPECT_GT(alphaAt(hard, cx, cy), 200);
    EXPECT_GT(bytesAt(hard, cx, cy)[2], 200);
    // Blurring spreads the same shadow over more pixels, more faintly.
    auto covered = [](const TextBitmap& b) {
        // Counts even the faintest pixel, since those are what blurring adds at the rim.
        int n = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) n += alphaAt(b, x, y) > 0;
        return n;
    };
    EXPECT_GT(covered(blurred), covered(hard));
    EXPECT_GT(blurred.width, hard.width);
}

TEST_F(TextRasterizerTest, SurvivesBadInput) {
    TextBitmap bitmap;
    TextStyle missing;
    missing.fontFile = "/nonexistent/font.ttf";
    engine::sdl::SdlTextRasterizer noFallback;
    // With no fallback fonts, nothing can stand in for the missing file, so render reports failure
    // and leaves the bitmap empty.
    EXPECT_FALSE(noFallback.render("text", missing, bitmap));
    EXPECT_TRUE(bitmap.rgba.empty());

    // Stray continuation bytes, a truncated sequence and an overlong one:
    // each bad byte is one replacement character.
    const auto damaged = render(std::string("a\x80z\xE2\x82") + "\xC0\xAF");
    // 'a', 'z' and five bad bytes make 7 boxes.
    EXPECT_EQ(damaged.letters.size(), 7u);

    // A text longer than any screen shows is cut, yet keeps a box per letter.
    const auto huge = render(std::string(5000, 'w'));
    ASSERT_EQ(huge.letters.size(), 5000u);
    EXPECT_GT(huge.letters[100].width, 0);
    // Characters past the cut keep a box of zero width, so indexing the boxes by character stays
    // in range.
    EXPECT_EQ(huge.letters[4999].width, 0);

    const auto empty = render("");
    EXPECT_TRUE(empty.letters.empty());

    TextStyle odd;
    odd.fontSize = -5;
    odd.wrapWidth = -10;
    odd.outlineSize = 100000;
    odd.shadow = true;
    odd.shadowBlur = 100000;
    odd.shadowOffsetX = 1e30f;
    const auto clamped = render("x\ty\r\n", odd);
    // Out-of-range sizes and offsets must still give a bitmap, and tab, carriage return and line
    // feed each count as a character: x, tab, y, CR, LF.
    EXPECT_EQ(clamped.letters.size(), 5u);
}

}  // namespace
