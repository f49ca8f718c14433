#pragma once

#include <optional>
#include <string>

namespace app {

enum class AdsMode { Simulated, Off };

// Everything the desktop program is told on its command line.
struct CommandLine {
    bool help = false;
    bool version = false;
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

// The parsed command line, or nothing with `error` saying what is wrong.
std::optional<CommandLine> parseCommandLine(int argc, const char* const argv[], std::string& error);

// The text --help prints.
std::string usage(const std::string& program);

}  // namespace app
