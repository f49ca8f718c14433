#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace notation {

// The keys of Position and Match IDs are bytes, bit i of the key being bit
// i % 8 of byte i / 8. The text is base64 read as one bit string, most
// significant bit of each character first, over the key's bytes each from
// its highest bit down, padded with 0 bits.

// A key of `bytes` bytes; nothing, with `error` saying why (naming the ID as
// `what`), for a character outside base64 or a bit set past the key's bytes.
// The caller checks the length.
std::optional<std::vector<std::uint8_t>> keyFromBase64(std::string_view text, std::size_t bytes,
                                                       std::string_view what, std::string& error);
std::string base64FromKey(const std::vector<std::uint8_t>& key, std::size_t length);

}  // namespace notation
