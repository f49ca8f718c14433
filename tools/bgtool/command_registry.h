#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace bgtool {

using Arguments = std::vector<std::string>;

// Exit codes every command uses.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// A command with its arguments read: it writes its answer to `out`, its
// diagnostics (one line each, starting with "error: ") to `err`, and returns
// the exit code.
using CommandRun = std::function<int(std::ostream& out, std::ostream& err)>;

// One command of the tool. `define` declares its arguments and options on
// the command's own part of the command line and returns what runs once
// they are read into it.
struct Command {
    std::string name;
    std::string summary;
    std::function<CommandRun(CLI::App& command)> define;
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
    // Sorted by name, for the help.
    std::vector<const Command*> commands() const;
    const std::vector<BenchSection>& benchSections() const { return benchSections_; }

    // Runs one command line (the words after the program's name): --help
    // and --version answer on `out`, with or without a command; a missing or
    // unknown command, an unknown option or a bad value is a usage error
    // with one error line.
    int run(const Arguments& line, std::ostream& out, std::ostream& err) const;

  private:
    std::vector<Command> commands_;
    std::vector<BenchSection> benchSections_;
};

// `static const bgtool::RegisterCommand kThing{{"name", "summary", define}};`
struct RegisterCommand {
    explicit RegisterCommand(Command command);
};

struct RegisterBenchSection {
    explicit RegisterBenchSection(BenchSection section);
};

}  // namespace bgtool
