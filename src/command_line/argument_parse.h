#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace command_line {

// The exit code of a command line that is wrong.
inline constexpr int kUsageError = 2;

// The habits every program here keeps, set before its options are added: a
// repeated option takes its last value, as later words override earlier
// ones in a script.
void keepHabits(CLI::App& app);

// Adds --version, printing `version`, to `app` and to every subcommand it
// has, so that it answers wherever it is asked.
void addVersionFlags(CLI::App& app, const std::string& version);

// Parses `args` (the program's name left out). Nothing when the program goes
// on; else the code to exit with: 0 once the help or the version is written
// to `out`, 2 once one line, `errorPrefix` and what is wrong, is written to
// `err`.
std::optional<int> parse(CLI::App& app, std::vector<std::string> args, std::ostream& out,
                         std::ostream& err, std::string_view errorPrefix);

}  // namespace command_line
