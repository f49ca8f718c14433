#include <iostream>

#include "command_registry.h"
#include "platform/services/log.h"

int main(int argc, char** argv) {
    // The table logs every step it takes back; a tool that replays thousands
    // of games keeps standard error for its own diagnostics.
    engine::Log::setQuiet(true);
    const bgtool::Arguments line(argv + (argc > 0 ? 1 : 0), argv + argc);
    return bgtool::CommandRegistry::instance().run(line, std::cout, std::cerr);
}
