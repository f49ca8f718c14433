#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

#include "command_line/value_checks.h"

namespace train {

// The options bgtrain's commands share the shape of. Each shows its default
// in the help; a value out of range, malformed, or a fraction where a whole
// number is wanted, is refused with the option's name, never cut.

// A whole number within [low, high], written in any way a number is ("64",
// "1e6"); counts of games, batches or positions outgrow int.
template <typename Whole>
CLI::Option* addCount(CLI::App& command, const std::string& name, Whole& value, long long low,
                      long long high, const std::string& help) {
    return command.add_option(name, value, help)
        ->type_name("N")
        ->capture_default_str()
        ->transform(command_line::wholeWithin(low, high));
}

// A number within [low, high].
template <typename Real>
CLI::Option* addNumber(CLI::App& command, const std::string& name, Real& value, double low,
                       double high, const std::string& help) {
    return command.add_option(name, value, help)
        ->type_name("X")
        ->capture_default_str()
        ->check(command_line::numberWithin(low, high));
}

// "0" or "1".
CLI::Option* addSwitch(CLI::App& command, const std::string& name, bool& value,
                       const std::string& help);

// A dice or weight seed: any 32-bit whole number.
CLI::Option* addSeed(CLI::App& command, const std::string& name, std::uint32_t& value,
                     const std::string& help);

}  // namespace train
