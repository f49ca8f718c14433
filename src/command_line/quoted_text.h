#pragma once

#include <string>
#include <string_view>

namespace command_line {

// `text` in single quotes for an error line; a long text is cut to a short
// prefix followed by its full length, so that a huge argument never comes
// back whole.
std::string shortQuote(std::string_view text);

// A message that may repeat arguments, on one line, with every word longer
// than a quote may be cut as `shortQuote` cuts it.
std::string oneShortLine(std::string_view message);

}  // namespace command_line
