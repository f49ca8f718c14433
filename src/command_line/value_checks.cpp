/*
 * Builds the CLI11 validators that refuse a bad option value before CLI11 converts it. Each
 * factory hands a predicate and a description of what is wanted to `check`, which turns a refusal
 * into an error text and an acceptance into the empty string that CLI11 takes as success. The
 * predicate may get the text by reference to change it: the whole-number checks rewrite an
 * accepted value in plain decimal, and the rest leave it as typed.
 */
#include "command_line/value_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

#include "command_line/quoted_text.h"

namespace command_line {

namespace {

// A check whose failure reads "needs WANTED, got 'TEXT'".
template <typename Accept>
CLI::Validator check(std::string wanted, const char* name, Accept accept) {
    return CLI::Validator(
        [wanted = std::move(wanted), accept](std::string& text) -> std::string {
            return accept(text) ? std::string() : "needs " + wanted + ", got " + shortQuote(text);
        },
        "", name);
}

CLI::Validator decimal(std::uint64_t low, std::uint64_t high, std::string wanted) {
    return check(std::move(wanted), "decimal", [low, high](std::string& text) {
        std::uint64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, ec] = std::from_chars(text.data(), end, value);
        // `from_chars` takes no sign or space for an unsigned value and reports overflow through
        // `ec`; "12x" stops at the "x", so `stop` falls short of `end`.
        if (text.empty() || ec != std::errc{} || stop != end || value < low || value > high) {
            return false;
        }
        // "010" was read in base ten, so it goes on as "10".
        text = std::to_string(value);
        return true;
    });
}

// The text read whole as a number that is not "nan".
bool readNumber(const std::string& text, double& value) {
    // `strtod` would skip leading white space by itself, so " 5" has to be refused here; "5 "
    // fails the end test below.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) {
        return false;
    }
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // "inf" passes here and is left to the caller's range test.
    return end == text.c_str() + text.size() && !std::isnan(value);
}

}  // namespace

CLI::Validator decimalWithin(std::uint64_t low, std::uint64_t high) {
    return decimal(low, high,
                   "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
}

CLI::Validator decimalAtLeast(std::uint64_t low) {
    return decimal(low, static_cast<std::uint64_t>(std::numeric_limits<int>::max()),
                   "a whole number of at least " + std::to_string(low));
}

CLI::Validator wholeWithin(long long low, long long high) {
    return check("a whole number from " + std::to_string(low) + " to " + std::to_string(high),
                 "whole", [low, high](std::string& text) {
                     double value = 0;
                     // "1e1" gives 10 and passes, while "2.5" differs from its floor of 2. The
                     // range is tested before the cast below, which also keeps infinity from
                     // reaching it.
                     if (!readNumber(text, value) || value != std::floor(value) ||
                         value < static_cast<double>(low) || value > static_cast<double>(high)) {
                         return false;
                     }
                     text = std::to_string(static_cast<long long>(value));
                     return true;
                 });
}

CLI::Validator numberWithin(double low, double high) {
    std::ostringstream wanted;
    wanted << "a number from " << low << " to " << high;
    return check(wanted.str(), "number", [low, high](const std::string& text) {
        double value = 0;
        return readNumber(text, value) && value >= low && value <= high;
    });
}

CLI::Validator oneOf(std::vector<std::string> names) {
    std::string wanted;
    for (const std::string& name : names) {
        // The names "a" and "b" give "one of a|b".
        wanted += (wanted.empty() ? "one of " : "|") + name;
    }
    return check(wanted, "one of", [names = std::move(names)](const std::string& text) {
        return std::find(names.begin(), names.end(), text) != names.end();
    });
}

CLI::Validator notEmpty() {
    return check("a value", "not empty", [](const std::string& text) { return !text.empty(); });
}

}  // namespace command_line
