#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "table_position.h"

namespace bgtool {

// A die value written as a plain integer 1..6.
std::optional<int> parseDie(const std::string& text);
// A non-negative integer that fits in an int, written in decimal digits only.
std::optional<int> parseCount(const std::string& text);
// A seed of the random source: any value the tool may report, 0..2^32-1.
std::optional<std::uint32_t> parseSeed(const std::string& text);

// The position of a Position ID argument, or one error line on `err`.
std::optional<TablePosition> readPosition(const std::string& id, std::ostream& err);
// Both dice arguments, or one error line on `err`.
std::optional<std::pair<int, int>> readDice(const std::string& first, const std::string& second,
                                            std::ostream& err);

}  // namespace bgtool
