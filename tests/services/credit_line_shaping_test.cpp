// The help screen's credit line drawn as the game draws it: shaped with the
// real fonts, in the direction of its language.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/utf8.h"
#include "platform/sdl/sdl_text_rasterizer.h"
#include "services/localization.h"
#include "services/texts/text_table.h"

namespace {

const std::string kFonts = "/usr/share/fonts/truetype/noto/";

// In an Arabic line the address runs left to right and ends in its "/": the
// slash stands right of the last letter, not at the far left of the address.
TEST(CreditLineShaping, TheAddressKeepsItsClosingSlashInEveryLanguage) {
    engine::sdl::SdlTextRasterizer rasterizer;
    rasterizer.setFallbackFonts({kFonts + "NotoSansArabic-Regular.ttf"});
    engine::TextStyle style;
    style.fontFile = kFonts + "NotoSans-Regular.ttf";
    const std::u32string address = engine::utf8::decode(texts::kGlossaryAddress);
    auto& texts = Localization::getInstance();
    for (const int language : {Localization::LANGUAGE_ENGLISH, Localization::LANGUAGE_TURKISH,
                               Localization::LANGUAGE_ARABIC}) {
        texts.fillValuesForLanguage(language);
        const std::string line = texts.localize("REFERENCE");
        const std::u32string letters = engine::utf8::decode(line);
        const auto at = letters.find(address);
        ASSERT_NE(at, std::u32string::npos) << language;
        engine::TextBitmap bitmap;
        ASSERT_TRUE(rasterizer.render(line, style, bitmap)) << language;
        ASSERT_EQ(bitmap.letters.size(), letters.size()) << language;
        const auto& first = bitmap.letters[at];
        const auto& slash = bitmap.letters[at + address.size() - 1];
        const auto& beforeSlash = bitmap.letters[at + address.size() - 2];
        SCOPED_TRACE(language);
        EXPECT_GE(slash.x, beforeSlash.x + beforeSlash.width - 1);
        EXPECT_GT(slash.x, first.x);
    }
    texts.fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
}

}  // namespace
