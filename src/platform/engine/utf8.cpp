/*
 * Converts between UTF-8 bytes and code points. decodeAt checks one sequence against the shape its
 * lead byte announces, decode repeats that over a whole string, and encode goes the other way.
 * Malformed input stops neither direction but becomes U+FFFD, so decoding and encoding again does
 * not restore damaged bytes.
 */
#include "platform/engine/utf8.h"

namespace engine::utf8 {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// Length announced by a lead byte, and the smallest code point that needs it
// (shorter encodings of the same value are malformed).
struct LeadByte {
    std::size_t size;
    char32_t minimum;
};

// Size 0 marks a byte that cannot lead a sequence: a continuation byte (0x80 to 0xBF) or anything
// from 0xF8 up.
LeadByte describeLead(unsigned char byte) {
    if (byte < 0x80u) return {1, 0};
    if ((byte & 0xE0u) == 0xC0u) return {2, 0x80};
    if ((byte & 0xF0u) == 0xE0u) return {3, 0x800};
    if ((byte & 0xF8u) == 0xF0u) return {4, 0x10000};
    return {0, 0};
}

}  // namespace

Character decodeAt(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return {};
    const auto lead = static_cast<unsigned char>(text[offset]);
    const LeadByte shape = describeLead(lead);
    if (shape.size == 1) return {lead, 1};
    const Character damaged{kReplacement, 1};
    if (shape.size == 0 || offset + shape.size > text.size()) return damaged;

    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For C5 9F that gives 5, then (5 << 6) | 0x1F = U+015F.
    char32_t value = lead & (0x7Fu >> shape.size);
    for (std::size_t i = 1; i < shape.size; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte)) return damaged;
        value = (value << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // C0 80, for example, yields 0, below the two-byte minimum of 0x80, and is refused as
    // overlong.
    if (value < shape.minimum || value > 0x10FFFF || surrogate) return damaged;
    return {value, shape.size};
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const Character c = decodeAt(text, offset);
        out.push_back(c.codePoint);
        // Damaged bytes have size 1, so the offset advances on each pass and the loop ends.
        offset += c.size;
    }
    return out;
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t cp : text) {
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine::utf8
