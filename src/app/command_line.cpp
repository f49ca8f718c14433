/*
 * Turns the program's arguments into a CommandLine, or into nothing plus a message for the user.
 * One pass over the arguments fills the fields and stops at the first error; rules that join two
 * options are checked after it, so the options may come in any order. Numbers go through one
 * strict parser that refuses trailing characters, zero, negatives and values over a limit. The
 * help text repeats defaults and ranges by hand and has to change together with them.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

namespace app {

namespace {

// Largest window side accepted on the command line.
constexpr int kMaxFrameSide = 16384;

// The whole text has to be a number: "12px" fails because parsing stops before the end, "+5" and "
// 5" because from_chars takes neither a plus sign nor leading space. A number too large for int
// comes back as an error code. On failure out keeps its old value.
bool parsePositive(std::string_view text, int limit, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0 || value > limit) {
        return false;
    }
    out = value;
    return true;
}

// Splits at the first x, so "1280x720x2" fails: the height part "720x2" is not a plain number. The
// width may already be written when the height fails, so a caller has to drop both on false.
bool parseFrame(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    return x != std::string_view::npos && parsePositive(text.substr(0, x), kMaxFrameSide, width) &&
           parsePositive(text.substr(x + 1), kMaxFrameSide, height);
}

}  // namespace

// On failure the partly filled line is thrown away and error holds the message; on success error
// is left as it was. A later option overrides an earlier one of the same kind.
std::optional<CommandLine> parseCommandLine(int argc, const char* const argv[],
                                            std::string& error) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Flags that take a value read the next argument; no flag takes an
        // empty one.
        auto value = [&](std::string_view& out) {
            // Any non-empty argument counts as the value, even one that looks like an option:
            // "--data-dir --demo" takes "--demo" as the folder.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                error = std::string(flag) + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option.
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a mistake later on the line still gives an error
            // instead of the help.
            line.help = true;
        } else if (flag == "--version") {
            line.version = true;
        } else if (flag == "--offscreen") {
            line.offscreen = true;
        } else if (flag == "--headless") {
            // Sets both fields, so code that only asks for offscreen covers headless too.
            line.offscreen = true;
            line.headless = true;
        } else if (flag == "--data-dir") {
            if (!value(v)) return std::nullopt;
            // Copies the characters into a string, so the result does not depend on argv.
            line.dataDir = v;
        } else if (flag == "--frame") {
            if (!value(v)) return std::nullopt;
            if (!parseFrame(v, line.frameWidth, line.frameHeight)) {
                error = "--frame wants WIDTHxHEIGHT in pixels, e.g. 1280x720";
                return std::nullopt;
            }
        } else if (flag == "--language") {
            if (!value(v)) return std::nullopt;
            if (v != "en" && v != "tr" && v != "ar") {
                error = "--language is one of en, tr, ar";
                return std::nullopt;
            }
            line.language = v;
        } else if (flag == "--ads") {
            if (!value(v)) return std::nullopt;
            if (v == "simulated") {
                line.ads = AdsMode::Simulated;
            } else if (v == "off") {
                line.ads = AdsMode::Off;
            } else {
                error = "--ads is simulated or off";
                return std::nullopt;
            }
        } else if (flag == "--demo") {
            line.demo = true;
        } else if (flag == "--fast-demo") {
            // Implies the plain demo, which also satisfies the check of --matches below.
            line.demo = true;
            line.fastDemo = true;
        } else if (flag == "--matches") {
            if (!value(v)) return std::nullopt;
            // At most 1 << 20, which is 1048576 matches.
            if (!parsePositive(v, 1 << 20, line.matches)) {
                error = "--matches wants a positive number of matches";
                return std::nullopt;
            }
        } else if (flag == "--screenshot") {
            if (!value(v)) return std::nullopt;
            line.screenshotPath = v;
        } else if (flag == "--frames") {
            if (!value(v)) return std::nullopt;
            // At most 1 << 24, which is 16777216 frames.
            if (!parsePositive(v, 1 << 24, line.frames)) {
                error = "--frames wants a positive number of frames";
                return std::nullopt;
            }
        } else if (flag == "--draw-every") {
            if (!value(v)) return std::nullopt;
            if (!parsePositive(v, 60, line.drawEvery)) {
                error = "--draw-every wants a number of frames from 1 to 60";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + std::string(flag);
            return std::nullopt;
        }
    }
    // Headless runs rasterise nothing, so there would be no picture to save.
    if (line.headless && !line.screenshotPath.empty()) {
        error = "--screenshot needs drawn frames; --headless draws none";
        return std::nullopt;
    }
    // Zero frames can only mean that --frames was not given, since the parser refuses 0.
    // "--draw-every 1" passes without --frames because it equals the default.
    if (line.drawEvery > 1 && line.frames == 0) {
        error = "--draw-every goes with --frames";
        return std::nullopt;
    }
    // Here too 0 means not given, so a plain run without --matches passes.
    if (line.matches > 0 && !line.demo) {
        error = "--matches goes with --demo";
        return std::nullopt;
    }
    return line;
}

std::string usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "\n"
           "Single-player backgammon against the computer.\n"
           "\n"
           "  --help                show this help and exit\n"
           "  --version             print the version and exit\n"
           "  --data-dir DIR        folder for saved games, settings and the log\n"
           "                        (default $XDG_DATA_HOME/backgammon/, else\n"
           "                        ~/.local/share/backgammon/)\n"
           "  --frame WxH           window size in pixels (default 1280x720)\n"
           "  --language en|tr|ar   language of the texts (default: from the environment)\n"
           "  --ads simulated|off   rewarded ads are simulated (default) or unavailable\n"
           "  --offscreen           draw into memory, without a window\n"
           "  --headless            without a window, and build every frame without\n"
           "                        drawing its pixels (long unattended runs)\n"
           "  --frames N            run N frames of 1/60 s as fast as possible, then exit\n"
           "  --draw-every K        with --frames: build the picture of every Kth frame\n"
           "                        only (1 to 60, default 1; long unattended runs)\n"
           "  --screenshot FILE     save the last frame as a PNG picture on exit\n"
           "  --demo                the computer plays your side too, for watching\n"
           "  --matches N           with --demo: play N matches back to back, then exit\n"
           "  --fast-demo           --demo at the fastest animation speed (which the\n"
           "                        settings then keep)\n"
           "\n"
           "In the window F11 switches full screen; Escape is the back key.\n";
}

}  // namespace app
