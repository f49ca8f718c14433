#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Text fields count and edit characters, not bytes: a Turkish "ş" or an
// Arabic letter is two bytes but one character. A byte that does not start a
// well-formed sequence counts as one character of its own (as the decoder of
// platform/engine/utf8.h reads it), so damaged input can still be measured
// and deleted piece by piece.

// Bytes taken by the character that starts at `offset` (0 at the end).
std::size_t characterSize(std::string_view text, std::size_t offset);

std::size_t length(std::string_view text);

// The first `maxCharacters` characters of the text, never cutting one apart.
std::string_view prefix(std::string_view text, std::size_t maxCharacters);

// Removes the last character (all of its bytes); nothing when empty.
void removeLastCharacter(std::string& text);

}  // namespace engine::utf8
