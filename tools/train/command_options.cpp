/*
 * Binds 0-or-1 switches and 32-bit seeds to variables of the caller, which must outlive the
 * parsing, since the values are written there only then.
 */
#include "command_options.h"

namespace train {

CLI::Option* addSwitch(CLI::App& command, const std::string& name, bool& value,
                       const std::string& help) {
    return command.add_option(name, value, help)
        ->type_name("0|1")
        ->default_str(value ? "1" : "0")
        ->transform(command_line::wholeWithin(0, 1));
}

CLI::Option* addSeed(CLI::App& command, const std::string& name, std::uint32_t& value,
                     const std::string& help) {
    return addCount(command, name, value, 0, 4294967295LL, help)->type_name("S");
}

}  // namespace train
