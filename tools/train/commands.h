#pragma once

#include "command_flags.h"

namespace train {

// The bgtrain commands; each returns the process exit code.
int runSelfplayCommand(CommandFlags& flags);
int runLabelCommand(CommandFlags& flags);
int runFitCommand(CommandFlags& flags);
int runErrorCommand(CommandFlags& flags);
int runPackCommand(CommandFlags& flags);
int runDuelCommand(CommandFlags& flags);

}  // namespace train
