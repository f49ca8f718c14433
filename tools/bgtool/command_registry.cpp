/*
 * Turns one line of words into a call of the command it names. Static objects fill a single shared
 * registry through the two small registering constructors at the end. A run first settles which
 * command is meant, then builds a new parser, lets the command declare its options on its own
 * subcommand, and parses. Only after that does it call the function the declaration returned.
 */
#include "command_registry.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "command_line/argument_parse.h"
#include "command_line/quoted_text.h"

namespace bgtool {

// The local static is built on first use, so registering objects can call this during static
// initialization, whatever order their files are initialized in.
CommandRegistry& CommandRegistry::instance() {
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
    const auto found = std::find_if(commands_.begin(), commands_.end(),
                                    [name](const Command& c) { return c.name == name; });
    return found == commands_.end() ? nullptr : &*found;
}

// The pointers lead into commands_, so a later addCommand may leave them dangling.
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
    // A leading dash means an option such as --help came first: there is no lookup, and every
    // command is declared below.
    const Command* named = line.front().starts_with('-') ? nullptr : find(line.front());
    if (!line.front().starts_with('-') && named == nullptr) {
        err << "error: unknown command " << command_line::shortQuote(line.front()) << '\n';
        return kExitUsage;
    }
    CLI::App app("bgtool: positions, moves and the computer opponent on the command line",
                 "bgtool");
    command_line::keepHabits(app);
    // No subcommand is accepted too, so a line of options alone can reach the error at the end.
    app.require_subcommand(0, 1);
    // A line that names its command needs that command's options only (serve
    // reads thousands of lines); the others are there for the help.
    std::vector<std::pair<CLI::App*, CommandRun>> runs;
    for (const Command* command : commands()) {
        if (named != nullptr && command != named) {
            continue;
        }
        CLI::App* part = app.add_subcommand(command->name, command->summary);
        runs.emplace_back(part, command->define(*part));
    }
    command_line::addVersionFlags(app, std::string("bgtool ") + BG_VERSION);
    // A value here is the exit code to return at once, before the command itself has run.
    if (const auto stop = command_line::parse(app, line, out, err, "error: ")) {
        return *stop;
    }
    for (const auto& [part, commandRun] : runs) {
        if (part->parsed()) {
            return commandRun(out, err);
        }
    }
    err << "error: no command given\n";
    return kExitUsage;
}

RegisterCommand::RegisterCommand(Command command) {
    CommandRegistry::instance().addCommand(std::move(command));
}

RegisterBenchSection::RegisterBenchSection(BenchSection section) {
    CommandRegistry::instance().addBenchSection(std::move(section));
}

}  // namespace bgtool
