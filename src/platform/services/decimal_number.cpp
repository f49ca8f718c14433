#include "platform/services/decimal_number.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace engine {

namespace {

bool startsWithWord(const char* first, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - first) < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(first[i])) != word[i]) return false;
    }
    return true;
}

const char* skipDigits(const char* at, const char* last) {
    while (at != last && std::isdigit(static_cast<unsigned char>(*at))) ++at;
    return at;
}

// The end of the number that starts at `first`, or `first` when none does.
const char* numberEnd(const char* first, const char* last) {
    const char* at = first;
    if (at != last && *at == '-') ++at;
    if (startsWithWord(at, last, "infinity")) return at + 8;
    if (startsWithWord(at, last, "inf")) return at + 3;
    if (startsWithWord(at, last, "nan")) {
        at += 3;
        // "nan(chars)", where chars are letters, digits and '_'.
        const char* close = at;
        if (close != last && *close == '(') {
            ++close;
            while (close != last &&
                   (std::isalnum(static_cast<unsigned char>(*close)) || *close == '_')) {
                ++close;
            }
            if (close != last && *close == ')') return close + 1;
        }
        return at;
    }
    const char* digitsStart = at;
    at = skipDigits(at, last);
    bool anyDigit = at != digitsStart;
    if (at != last && *at == '.') {
        const char* fraction = at + 1;
        at = skipDigits(fraction, last);
        anyDigit = anyDigit || at != fraction;
    }
    if (!anyDigit) return first;
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        const char* exponentEnd = skipDigits(exponent, last);
        // An 'e' without digits is not part of the number.
        if (exponentEnd != exponent) at = exponentEnd;
    }
    return at;
}

template <typename Number>
Number convert(const char* text, char** end);

template <>
double convert<double>(const char* text, char** end) {
    return std::strtod(text, end);
}

template <>
float convert<float>(const char* text, char** end) {
    return std::strtof(text, end);
}

// strtod and strtof round correctly; the text they see is cut to the number
// alone, so they read no hexadecimal, space or '+' that from_chars refuses.
// The game never changes the C locale, so the point is always '.'.
template <typename Number>
std::from_chars_result read(const char* first, const char* last, Number& value) {
    const char* end = numberEnd(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    const std::string number(first, end);
    errno = 0;
    char* stop = nullptr;
    const Number parsed = convert<Number>(number.c_str(), &stop);
    if (stop != number.c_str() + number.size()) return {first, std::errc::invalid_argument};
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) {
        return {end, std::errc::result_out_of_range};
    }
    value = parsed;
    return {end, std::errc()};
}

}  // namespace

std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
    return read(first, last, value);
}

std::from_chars_result readDecimal(const char* first, const char* last, float& value) {
    return read(first, last, value);
}

}  // namespace engine
