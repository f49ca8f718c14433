// The desktop program: reads the command line and runs the game in a window
// (or offscreen) until it closes.

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/desktop_app.h"

int main(int argc, char* argv[]) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const app::ParsedCommandLine parsed = app::parseCommandLine(args, std::cout, std::cerr);
    if (!parsed.run) {
        return parsed.exitCode;
    }
    return app::DesktopApp(*parsed.run, started).run();
}
