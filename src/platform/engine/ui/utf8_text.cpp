#include "platform/engine/ui/utf8_text.h"

namespace engine::utf8 {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// Length announced by a lead byte, and the smallest code point that needs it
// (shorter encodings of the same value are malformed).
struct LeadByte {
    std::size_t size;
    char32_t minimum;
};

LeadByte describeLead(unsigned char byte) {
    if (byte < 0x80u) return {1, 0};
    if ((byte & 0xE0u) == 0xC0u) return {2, 0x80};
    if ((byte & 0xF0u) == 0xE0u) return {3, 0x800};
    if ((byte & 0xF8u) == 0xF0u) return {4, 0x10000};
    return {0, 0};
}

}  // namespace

std::size_t characterSize(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[offset]);
    const LeadByte shape = describeLead(lead);
    if (shape.size <= 1) return 1;
    if (offset + shape.size > text.size()) return 1;

    char32_t value = lead & (0x7Fu >> shape.size);
    for (std::size_t i = 1; i < shape.size; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte)) return 1;
        value = (value << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < shape.minimum || value > 0x10FFFF || surrogate) return 1;
    return shape.size;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += characterSize(text, offset)) {
        ++count;
    }
    return count;
}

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
    text.erase(last);
}

}  // namespace engine::utf8
