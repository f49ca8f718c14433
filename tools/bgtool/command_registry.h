#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace bgtool {

using Arguments = std::vector<std::string>;

// Exit codes every command uses.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// One command of the tool: `run` gets the arguments after the command name
// and writes its answer to `out`, its diagnostics (one line each, starting
// with "error: ") to `err`, and returns the exit code.
struct Command {
    std::string name;
    std::string usage;
    std::function<int(const Arguments& args, std::ostream& out, std::ostream& err)> run;
};

// One part of the `bench` report; every registered section runs in turn.
struct BenchSection {
    std::string name;
    std::function<void(std::ostream& out)> run;
};

// The commands and bench sections, registered by static objects in the
// files that define them, so a new command needs no change anywhere else.
class CommandRegistry {
public:
    static CommandRegistry& instance();

    void addCommand(Command command);
    void addBenchSection(BenchSection section);

    // Null when no command has that name.
    const Command* find(std::string_view name) const;
    // Sorted by name, for the usage text.
    std::vector<const Command*> commands() const;
    const std::vector<BenchSection>& benchSections() const { return benchSections_; }

    // Runs one command line (name first); an unknown or missing name is a
    // usage error with one error line.
    int run(const Arguments& line, std::ostream& out, std::ostream& err) const;
    void printUsage(std::ostream& out) const;

private:
    std::vector<Command> commands_;
    std::vector<BenchSection> benchSections_;
};

// `static const bgtool::RegisterCommand kThing{{"name", "usage", function}};`
struct RegisterCommand {
    explicit RegisterCommand(Command command);
};

struct RegisterBenchSection {
    explicit RegisterBenchSection(BenchSection section);
};

}  // namespace bgtool
