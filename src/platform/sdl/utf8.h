#pragma once

#include <string>
#include <string_view>

namespace engine::sdl {

// UTF-8 to code points. Every byte that does not start a well-formed
// sequence (stray continuation bytes, truncated or overlong sequences,
// surrogates, values above U+10FFFF) becomes one U+FFFD, so hostile text
// still yields one code point per visible slot.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine::sdl
