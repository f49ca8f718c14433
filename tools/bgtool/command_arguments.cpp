/*
 * Turns command line text into positions, dice, seeds and levels for the commands. The read
 * functions check text that has already been parsed and, on bad input, write one error line and
 * return nothing, so a caller only has to stop. The add functions register options that write
 * straight into the caller's variables, which must therefore outlive the parsing.
 */
#include "command_arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>
#include <vector>

#include "command_line/quoted_text.h"
#include "command_line/value_checks.h"
#include "position_id.h"
#include "table/board_geometry.h"

namespace bgtool {

namespace {

struct NamedLevel {
    const char* name;
    int level;
};

// Every level --level takes, by the name the command line gives it.
constexpr std::array kLevels{NamedLevel{"0", 0}, NamedLevel{"1", 1}, NamedLevel{"2", 2},
                             NamedLevel{"coach", kCoachLevel}};

// A die value written as a plain integer 1..6.
std::optional<int> parseDie(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "3x" stops early and "+3" is not accepted by from_chars, so
    // both are refused, as is 7 by the range test.
    if (text.empty() || ec != std::errc{} || stop != end || !table::geometry::is_die(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<TablePosition> readPosition(const std::string& id, std::ostream& err) {
    std::string reason;
    const auto key = notation::decodePositionKey(id, reason);
    if (!key) {
        err << "error: malformed position ID " << command_line::shortQuote(id) << ": " << reason
            << "\n";
        return std::nullopt;
    }
    // An ID can decode well and still describe a position that cannot occur, so this second check
    // comes before the table is built.
    if (const std::string impossible = notation::whyImpossible(*key); !impossible.empty()) {
        err << "error: impossible position " << command_line::shortQuote(id) << ": " << impossible
            << "\n";
        return std::nullopt;
    }
    return tableFromKey(*key);
}

std::optional<std::pair<int, int>> readDice(const std::string& first, const std::string& second,
                                            std::ostream& err) {
    // Both dice are parsed before either is judged, so the message can quote the pair as typed.
    const auto a = parseDie(first);
    const auto b = parseDie(second);
    if (!a || !b) {
        err << "error: dice are whole numbers from 1 to 6, got " << command_line::shortQuote(first)
            << ' ' << command_line::shortQuote(second) << "\n";
        return std::nullopt;
    }
    return std::pair{*a, *b};
}

// Positional arguments are filled in the order they are added, so these calls fix the order POSID
// D1 D2.
void addRollArguments(CLI::App& command, RollArguments& roll) {
    command.add_option("POSID", roll.position, "The position, the side on roll to move")
        ->required();
    command.add_option("D1", roll.firstDie, "The first die, 1 to 6")->required();
    command.add_option("D2", roll.secondDie, "The second die, 1 to 6")->required();
}

CLI::Option* addSeedOption(CLI::App& command, std::uint32_t& seed) {
    // The upper limit is the largest value a 32-bit seed can hold.
    return command.add_option("--seed", seed, "Seed of the dice")
        ->type_name("S")
        ->transform(command_line::decimalWithin(0, 4294967295u));
}

CLI::Option* addLevelOption(CLI::App& command, int& level) {
    std::vector<std::string> names;
    for (const NamedLevel& named : kLevels) {
        names.emplace_back(named.name);
    }
    // The help text takes its default from level at this moment, so the caller must set it before
    // adding the option.
    return command
        .add_option_function<std::string>(
            "--level",
            [&level](const std::string& name) {
                // The result is used without an end test. This relies on the check below, built
                // from the same table, which CLI11 runs before this callback.
                level = std::find_if(kLevels.begin(), kLevels.end(), [&](const NamedLevel& l) {
                            return name == l.name;
                        })->level;
            },
            "The opponent's level (default " + levelName(level) + ")")
        ->type_name(CLI::detail::join(names, "|"))
        ->check(command_line::oneOf(names));
}

// The way back from number to name; a level missing from the table is shown as its number.
std::string levelName(int level) {
    const auto* found = std::find_if(kLevels.begin(), kLevels.end(),
                                     [level](const NamedLevel& l) { return l.level == level; });
    return found == kLevels.end() ? std::to_string(level) : found->name;
}

}  // namespace bgtool
