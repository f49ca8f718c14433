#pragma once

#include <span>

// The built-in texts of the game, one table per language. Every table holds
// the same keys in the same order, so that a missing translation shows up as
// a mismatch in the tests rather than as a blank label on a player's screen.
namespace texts {

struct TextEntry {
    const char* key;
    const char* text;  // UTF-8
};

std::span<const TextEntry> english();
std::span<const TextEntry> turkish();
std::span<const TextEntry> arabic();

// The public glossary the help screen credits for its definitions.
inline constexpr const char* kGlossaryAddress = "https://www.bkgm.com/gloss/";

}  // namespace texts
