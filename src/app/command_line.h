#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class AdsMode { Simulated, Off };

// Everything the desktop program is told on its command line.
struct CommandLine {
    std::string dataDir;  // empty: the default place
    int frameWidth = 1280;
    int frameHeight = 720;
    std::string language;  // empty: from the environment
    AdsMode ads = AdsMode::Simulated;
    bool offscreen = false;
    // Offscreen, and frames are built and handed over but not rasterised.
    bool headless = false;
    std::string screenshotPath;
    int frames = 0;  // 0: run until the window closes
    // With frames: the picture is built every this many frames; the game's
    // clock still runs in frames of 1/60 s.
    int drawEvery = 1;
    // The computer plays the player's side too.
    bool demo = false;
    int matches = 0;  // with demo: matches to play before exiting; 0: no end
    // With demo: the settings' fastest animation speed, kept in the settings.
    bool fastDemo = false;
};

// What the command line asks for: a run of the game with its options, or
// nothing and the code to exit with at once, once the help or the version
// is written to `out` (0) or one line saying what is wrong to `err` (2).
struct ParsedCommandLine {
    std::optional<CommandLine> run;
    int exitCode = 0;
};

// `args` are the words after the program's name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                   std::ostream& err);

}  // namespace app
