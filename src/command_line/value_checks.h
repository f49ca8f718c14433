#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace command_line {

// A whole number written in decimal digits only (no sign, no base prefix,
// nothing after it) within [low, high]. The text is handed on in plain
// decimal, so that CLI11 never reads "010" as an octal number.
CLI::Validator decimalWithin(std::uint64_t low, std::uint64_t high);
// The same with no upper bound but what an int holds.
CLI::Validator decimalAtLeast(std::uint64_t low);

// A whole number in any way a number is written ("64", "1e1", "1000.0")
// within [low, high]; a fraction is refused rather than cut. Handed on in
// plain decimal.
CLI::Validator wholeWithin(long long low, long long high);

// A number within [low, high]; "nan" is not one.
CLI::Validator numberWithin(double low, double high);

// One of `names`, as written.
CLI::Validator oneOf(std::vector<std::string> names);

// Any text but the empty one, e.g. a file or folder name.
CLI::Validator notEmpty();

}  // namespace command_line
