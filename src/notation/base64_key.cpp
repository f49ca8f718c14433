/*
 * Converts between key bytes and base64 text by walking both as one string of bits. In each
 * direction a single bit counter runs on across characters and bytes, which need not end together.
 */
#include "notation/base64_key.h"

namespace notation {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kBitsPerChar = 6;

}  // namespace

std::optional<std::vector<std::uint8_t>> keyFromBase64(std::string_view text, std::size_t bytes,
                                                       std::string_view what, std::string& error) {
    std::vector<std::uint8_t> key(bytes, 0);
    const std::size_t bits = bytes * 8;
    std::size_t bitIndex = 0;
    for (char c : text) {
        const std::size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos) {
            error = "a " + std::string(what) + " is written in base64 characters only";
            return std::nullopt;
        }
        for (std::size_t b = kBitsPerChar; b-- > 0; ++bitIndex) {
            if (((value >> b) & 1u) == 0) {
                continue;
            }
            // Reached for 1 bits only, so zero padding passes: 14 characters carry 84 bits, and
            // for a 10-byte key the last four must be 0.
            if (bitIndex >= bits) {
                error = "bits set past the end of the key";
                return std::nullopt;
            }
            const std::size_t byte = bitIndex / 8;
            // Bit 0 of the text lands on 0x80 of byte 0, bit 9 on 0x40 of byte 1.
            key[byte] = static_cast<std::uint8_t>(key[byte] | (0x80u >> (bitIndex % 8)));
        }
    }
    return key;
}

std::string base64FromKey(const std::vector<std::uint8_t>& key, std::size_t length) {
    const std::size_t bits = key.size() * 8;
    std::string text;
    std::size_t bitIndex = 0;
    while (text.size() < length) {
        std::size_t value = 0;
        for (std::size_t b = 0; b < kBitsPerChar; ++b, ++bitIndex) {
            value <<= 1;
            // Past the key's end the bits read as 0, so a longer `length` pads with 'A' and a
            // shorter one cuts the key off.
            if (bitIndex < bits && ((key[bitIndex / 8] >> (7 - bitIndex % 8)) & 1u)) {
                value |= 1u;
            }
        }
        text.push_back(kAlphabet[value]);
    }
    return text;
}

}  // namespace notation
