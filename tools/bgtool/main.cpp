#include <iostream>

#include "command_registry.h"
#include "platform/services/log.h"

int main(int argc, char** argv) {
    // The table logs every step it takes back; a tool that replays thousands
    // of games keeps standard error for its own diagnostics.
    engine::Log::setQuiet(true);
    const bgtool::Arguments line(argv + 1, argv + argc);
    const auto& registry = bgtool::CommandRegistry::instance();
    if (line.size() == 1 && (line.front() == "--help" || line.front() == "-h")) {
        std::cout << "bgtool: positions, moves and the computer opponent on the command line\n\n";
        registry.printUsage(std::cout);
        std::cout << "  bgtool --help | --version\n";
        return 0;
    }
    if (line.size() == 1 && line.front() == "--version") {
        std::cout << "bgtool " << BG_VERSION << "\n";
        return 0;
    }
    if (line.empty() || registry.find(line.front()) == nullptr) {
        registry.run(line, std::cout, std::cerr);
        registry.printUsage(std::cerr);
        return bgtool::kExitUsage;
    }
    return registry.run(line, std::cout, std::cerr);
}
