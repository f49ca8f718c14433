/*
 * Measures and cuts text by stepping from character to character with the sizes decodeAt gives.
 * Damaged bytes count as size 1, so each step inside the text moves forward and the loops end.
 */
#include "platform/engine/ui/utf8_text.h"

#include "platform/engine/utf8.h"

namespace engine::utf8 {

std::size_t characterSize(std::string_view text, std::size_t offset) {
    return decodeAt(text, offset).size;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += characterSize(text, offset)) {
        ++count;
    }
    return count;
}

// Stops at the limit or at the end of the text, so a large maximum returns everything. The view
// points into the caller's text.
std::string_view prefix(std::string_view text, std::size_t maxCharacters) {
    std::size_t offset = 0;
    for (std::size_t taken = 0; taken < maxCharacters && offset < text.size(); ++taken) {
        offset += characterSize(text, offset);
    }
    return text.substr(0, offset);
}

void removeLastCharacter(std::string& text) {
    // Walk from the front: only that finds the boundaries of damaged text.
    std::size_t last = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += characterSize(text, offset)) {
        last = offset;
    }
    // For "aş" (3 bytes) last is 1, so both bytes of "ş" go. Empty text leaves last at 0, where
    // erase is harmless.
    text.erase(last);
}

}  // namespace engine::utf8
