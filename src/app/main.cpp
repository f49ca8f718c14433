// The desktop program: reads the command line and runs the game in a window
// (or offscreen) until it closes.

#include <chrono>
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/desktop_app.h"

int main(int argc, char* argv[]) {
    const auto started = std::chrono::steady_clock::now();
    const std::string program = argc > 0 && argv[0] ? argv[0] : "backgammon";
    std::string error;
    const auto options = app::parseCommandLine(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), error.c_str(),
                     app::usage(program).c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::usage(program).c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("backgammon %s\n", BG_VERSION);
        return 0;
    }
    return app::DesktopApp(*options, started).run();
}
