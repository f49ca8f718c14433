#pragma once

#include <functional>

namespace CLI {
class App;
}  // namespace CLI

namespace train {

// A bgtrain command with its options read; returns the process exit code.
using CommandRun = std::function<int()>;

// Each adds its command and the command's options to bgtrain's command
// line; once the command line is read with that command, `run` holds it.
void addSelfplayCommand(CLI::App& bgtrain, CommandRun& run);
void addLabelCommand(CLI::App& bgtrain, CommandRun& run);
void addFitCommand(CLI::App& bgtrain, CommandRun& run);
void addErrorCommand(CLI::App& bgtrain, CommandRun& run);
void addPackCommand(CLI::App& bgtrain, CommandRun& run);
void addDuelCommand(CLI::App& bgtrain, CommandRun& run);
void addAverageCommand(CLI::App& bgtrain, CommandRun& run);

}  // namespace train
