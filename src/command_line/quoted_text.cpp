#include "command_line/quoted_text.h"

namespace command_line {

namespace {

// Longer than any option, file name or position a person types, short
// enough that an error line stays a line.
constexpr std::size_t kLongestQuote = 64;
constexpr std::size_t kPrefixKept = 32;

std::string shortened(std::string_view text) {
    if (text.size() <= kLongestQuote) {
        return std::string(text);
    }
    return std::string(text.substr(0, kPrefixKept)) + "... (" + std::to_string(text.size()) +
           " bytes)";
}

}  // namespace

std::string shortQuote(std::string_view text) {
    return "'" + shortened(text) + "'";
}

std::string oneShortLine(std::string_view message) {
    std::string line;
    std::size_t start = 0;
    while (start < message.size()) {
        const std::size_t end = std::min(message.find_first_of(" \n\t", start), message.size());
        line += shortened(message.substr(start, end - start));
        if (end < message.size()) {
            line += ' ';
        }
        start = end + 1;
    }
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

}  // namespace command_line
