/*
 * Turns command-line words into numbers, dice and positions. The parse functions return nothing on
 * bad input and stay silent; the read functions build on them or on the ID decoder and write the
 * error line.
 */
#include "command_arguments.h"

#include <charconv>
#include <ostream>

#include "position_id.h"
#include "table/board_geometry.h"

namespace bgtool {

namespace {

// Decimal digits only (no sign, no space) of a value that fits the type.
template <typename Number>
std::optional<Number> parseDigits(const std::string& text) {
    Number value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes a minus sign for signed types, so "-0" would pass without the check here.
    // Comparing stop with end refuses "12x", and ec refuses overflow: 4294967295 is a valid seed,
    // 4294967296 is not.
    if (text.empty() || text.front() == '-' || ec != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int> parseCount(const std::string& text) {
    return parseDigits<int>(text);
}

std::optional<std::uint32_t> parseSeed(const std::string& text) {
    return parseDigits<std::uint32_t>(text);
}

std::optional<int> parseDie(const std::string& text) {
    const auto value = parseCount(text);
    if (!value || !table::geometry::is_die(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<TablePosition> readPosition(const std::string& id, std::ostream& err) {
    std::string reason;
    auto position = decodePositionId(id, reason);
    if (!position) {
        err << "error: malformed position ID '" << id << "': " << reason << "\n";
    }
    return position;
}

std::optional<std::pair<int, int>> readDice(const std::string& first, const std::string& second,
                                            std::ostream& err) {
    const auto a = parseDie(first);
    const auto b = parseDie(second);
    // Both dice are parsed before either is judged, so two bad values still give a single error
    // line.
    if (!a || !b) {
        err << "error: dice are whole numbers from 1 to 6, got '" << first << "' '" << second
            << "'\n";
        return std::nullopt;
    }
    return std::pair{*a, *b};
}

}  // namespace bgtool
