/*
 * Holds the commands and bench sections in one shared registry and dispatches a command line to
 * them. Static RegisterCommand and RegisterBenchSection objects fill it during startup; run then
 * finds a command by its first word and passes on the rest.
 */
#include "command_registry.h"

#include <algorithm>
#include <ostream>

namespace bgtool {

CommandRegistry& CommandRegistry::instance() {
    // Built on first use, so it exists for whichever static object registers first, regardless of
    // initialization order.
    static CommandRegistry registry;
    return registry;
}

void CommandRegistry::addCommand(Command command) {
    commands_.push_back(std::move(command));
}

void CommandRegistry::addBenchSection(BenchSection section) {
    benchSections_.push_back(std::move(section));
}

const Command* CommandRegistry::find(std::string_view name) const {
    // With duplicate names the command registered first wins. The pointer goes into commands_, so
    // a later addCommand may invalidate it.
    const auto found = std::find_if(commands_.begin(), commands_.end(),
                                    [name](const Command& c) { return c.name == name; });
    return found == commands_.end() ? nullptr : &*found;
}

std::vector<const Command*> CommandRegistry::commands() const {
    std::vector<const Command*> sorted;
    for (const Command& command : commands_) {
        sorted.push_back(&command);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const Command* a, const Command* b) { return a->name < b->name; });
    return sorted;
}

int CommandRegistry::run(const Arguments& line, std::ostream& out, std::ostream& err) const {
    if (line.empty()) {
        err << "error: no command given\n";
        return kExitUsage;
    }
    const Command* command = find(line.front());
    if (command == nullptr) {
        err << "error: unknown command '" << line.front() << "'\n";
        return kExitUsage;
    }
    // The command name is dropped here, so a command's args[0] is its first real argument.
    return command->run(Arguments(line.begin() + 1, line.end()), out, err);
}

void CommandRegistry::printUsage(std::ostream& out) const {
    out << "usage:\n";
    for (const Command* command : commands()) {
        out << "  bgtool " << command->usage << "\n";
    }
}

RegisterCommand::RegisterCommand(Command command) {
    CommandRegistry::instance().addCommand(std::move(command));
}

RegisterBenchSection::RegisterBenchSection(BenchSection section) {
    CommandRegistry::instance().addBenchSection(std::move(section));
}

}  // namespace bgtool
