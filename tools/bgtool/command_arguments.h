#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

#include "table_position.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace bgtool {

// The position of a Position ID argument, or one error line on `err`.
std::optional<TablePosition> readPosition(const std::string& id, std::ostream& err);
// Both dice arguments, or one error line on `err`.
std::optional<std::pair<int, int>> readDice(const std::string& first, const std::string& second,
                                            std::ostream& err);

// The arguments of a command that plays a roll: POSID D1 D2.
struct RollArguments {
    std::string position;
    std::string firstDie;
    std::string secondDie;
};
void addRollArguments(CLI::App& command, RollArguments& roll);

// --seed S: any seed the tool may report, 0..2^32-1, in decimal.
CLI::Option* addSeedOption(CLI::App& command, std::uint32_t& seed);

// --level coach: the analyser's best play, beside the computer's three levels.
inline constexpr int kCoachLevel = 3;

// --level NAME: the opponent's level, one of the names of the level table.
CLI::Option* addLevelOption(CLI::App& command, int& level);
// The level's name as --level takes it.
std::string levelName(int level);

}  // namespace bgtool
