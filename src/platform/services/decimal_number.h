#pragma once

#include <charconv>

namespace engine {

// Reads a decimal floating-point number at the start of [first, last) as
// std::from_chars does in its general format: an optional '-', digits with
// an optional point and exponent, or "inf", "infinity" and "nan"; no leading
// space and no '+'. The result is the correctly rounded value, the same in
// every build of the game: the browser's C++ library has no floating-point
// from_chars. On failure `value` is left as it was and `ec` tells why
// (invalid_argument when no number starts there, result_out_of_range when
// it is too large or too small for the type).
std::from_chars_result readDecimal(const char* first, const char* last, double& value);
std::from_chars_result readDecimal(const char* first, const char* last, float& value);

}  // namespace engine
