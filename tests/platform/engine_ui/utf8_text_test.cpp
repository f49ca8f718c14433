/*
 * Checks the UTF-8 helpers that text editing and drawing share: counting, cutting, deleting,
 * decoding and encoding. They have to agree on what one character is, for damaged input as well,
 * or a limit, a backspace and the drawn text would fall out of step. The rule throughout is that a
 * valid sequence is one character and each byte that fits none is one too.
 */
#include "platform/engine/ui/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/utf8.h"

namespace {

using namespace engine;

TEST(Utf8Text, CountsCharactersNotBytes) {
    struct Case {
        std::string text;
        std::size_t characters;
    };
    const Case cases[] = {
        {"", 0},
        {"Ali", 3},
        {"\xC5\x9F\x65\x6B\x65\x72", 5},              // "şeker"
        {"\xC4\xB0\x73\x74\x61\x6E\x62\x75\x6C", 8},  // "İstanbul"
        {"\xD9\x84\xD8\xA7\xD8\xB9\xD8\xA8", 4},      // Arabic "la'ib"
        {"\xF0\x9F\x8E\xB2", 1},                      // one four-byte character
        {"\xE2\x82\xAC", 1},                          // euro sign
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::length(c.text), c.characters) << c.text;
}

TEST(Utf8Text, DamagedBytesCountOneEach) {
    EXPECT_EQ(utf8::length("\xC5"), 1u);              // lead byte cut off at the end
    EXPECT_EQ(utf8::length("\xC5\x41"), 2u);          // lead without continuation
    EXPECT_EQ(utf8::length("\x80\x80"), 2u);          // stray continuations
    // 0xC0 can never begin a valid sequence, so neither byte joins the other.
    EXPECT_EQ(utf8::length("\xC0\xAF"), 2u);          // overlong encoding of '/'
    EXPECT_EQ(utf8::length("\xED\xA0\x80"), 3u);      // a surrogate half
    EXPECT_EQ(utf8::length("\xF4\x90\x80\x80"), 4u);  // beyond U+10FFFF
    EXPECT_EQ(utf8::length("\xFF"), 1u);
}

TEST(Utf8Text, PrefixNeverCutsACharacter) {
    // Four characters in six bytes. The second argument of prefix() counts characters, so 3 keeps
    // five bytes and 10 simply returns the whole word.
    const std::string word = "\xC5\x9F\x65\xC4\x9F\x69";  // "şeği"
    EXPECT_EQ(utf8::prefix(word, 0), "");
    EXPECT_EQ(utf8::prefix(word, 1), "\xC5\x9F");
    EXPECT_EQ(utf8::prefix(word, 3), "\xC5\x9F\x65\xC4\x9F");
    EXPECT_EQ(utf8::prefix(word, 10), word);
}

TEST(Utf8Text, RemoveLastCharacterTakesAllItsBytes) {
    // One, two and four bytes long, so the size goes from 7 to 3 to 1 to 0. A further call on the
    // empty string does nothing.
    std::string text = "a\xD8\xB9\xF0\x9F\x8E\xB2";
    utf8::removeLastCharacter(text);
    EXPECT_EQ(text, "a\xD8\xB9");
    utf8::removeLastCharacter(text);
    EXPECT_EQ(text, "a");
    utf8::removeLastCharacter(text);
    EXPECT_EQ(text, "");
    utf8::removeLastCharacter(text);
    EXPECT_EQ(text, "");

    // The stray byte goes alone, just as length() counts it alone.
    std::string damaged = "ab\x80";
    utf8::removeLastCharacter(damaged);
    EXPECT_EQ(damaged, "ab");
}

TEST(Utf8Text, DrawingDecodesTheSameCharactersAndDamageBecomesReplacements) {
    // Eleven bytes that decode to seven code points: three valid characters, one stray byte, and a
    // surrogate half whose three bytes are replaced one by one.
    const std::string text = "a\xC5\x9F\x80\xF0\x9F\x8E\xB2\xED\xA0\x80";
    const std::u32string decoded = utf8::decode(text);
    EXPECT_EQ(decoded.size(), utf8::length(text));
    EXPECT_EQ(decoded, (std::u32string{U'a', 0x15F, utf8::kReplacement, 0x1F3B2, utf8::kReplacement,
                                       utf8::kReplacement, utf8::kReplacement}));
    EXPECT_EQ(utf8::encode(U"a\u015F\U0001F3B2"), "a\xC5\x9F\xF0\x9F\x8E\xB2");
    // A surrogate and a value above U+10FFFF have no valid encoding, so each is written as U+FFFD.
    // They are given as numbers because a string literal cannot name them.
    EXPECT_EQ(utf8::encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
