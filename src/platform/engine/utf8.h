#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The one UTF-8 decoder of the engine, for text fields and for text drawing
// alike. Every byte that does not start a well-formed sequence (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a value
// above U+10FFFF) is one character of its own that decodes as U+FFFD, so
// damaged or hostile text can still be measured, edited and drawn.
struct Character {
    char32_t codePoint = 0;
    std::size_t size = 0;  // bytes it takes; 0 at the end of the text
};

constexpr char32_t kReplacement = 0xFFFD;

// The character that starts at `offset`.
Character decodeAt(std::string_view text, std::size_t offset);

std::u32string decode(std::string_view text);
// Code points that UTF-8 cannot carry become U+FFFD.
std::string encode(std::u32string_view text);

}  // namespace engine::utf8
