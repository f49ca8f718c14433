/*
 * Turns the words after the program's name into either a filled CommandLine or an exit code.
 * parseCommandLine builds a CLI11 parser whose options write into a local CommandLine, and the
 * helpers here reject a bad value by throwing CLI::ValidationError. Rules about one value are
 * checked as its option is handled; rules across options wait for the callback that runs once the
 * whole line is read. The local copy reaches the caller only when the parse did not ask to stop.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

#include "command_line/argument_parse.h"
#include "command_line/quoted_text.h"
#include "command_line/value_checks.h"

namespace app {

namespace {

// Largest window side accepted on the command line.
constexpr int kMaxFrameSide = 16384;

// Takes a whole decimal number from 1 to kMaxFrameSide and leaves `out` untouched otherwise:
// "1280" passes, while "", "0", "-5" and "16385" fail.
bool parseSide(std::string_view text, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit and still reports success, so the
    // comparison of `end` is what turns down "720p".
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0 ||
        value > kMaxFrameSide) {
        return false;
    }
    out = value;
    return true;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" as the
// height and is refused. `line` is written only after both sides pass.
void readFrame(const std::string& text, CommandLine& line) {
    const auto x = text.find('x');
    int width = 0;
    int height = 0;
    // The npos test has to come first: x + 1 would wrap round to 0 and read the height from the
    // whole text.
    if (x == std::string::npos || !parseSide(std::string_view(text).substr(0, x), width) ||
        !parseSide(std::string_view(text).substr(x + 1), height)) {
        throw CLI::ValidationError("--frame", "needs WIDTHxHEIGHT in pixels, e.g. 1280x720, got " +
                                                  command_line::shortQuote(text));
    }
    line.frameWidth = width;
    line.frameHeight = height;
}

// Options that only make sense together.
void checkCombinations(const CommandLine& line) {
    if (line.headless && !line.screenshotPath.empty()) {
        throw CLI::ValidationError("--screenshot", "needs drawn frames; --headless draws none");
    }
    // The default drawEvery is 1, so an explicit "--draw-every 1" passes without --frames.
    if (line.drawEvery > 1 && line.frames == 0) {
        throw CLI::ValidationError("--draw-every", "goes with --frames");
    }
    // --fast-demo sets `demo` as well, so it satisfies --matches on its own.
    if (line.matches > 0 && !line.demo) {
        throw CLI::ValidationError("--matches", "goes with --demo");
    }
}

// The options keep references to `line` and `ads`, so both must outlive the parse.
void defineOptions(CLI::App& app, CommandLine& line, std::string& ads) {
    app.add_option("--data-dir", line.dataDir,
                   "Folder for saved games, settings and the log (default "
                   "$XDG_DATA_HOME/backgammon/, else ~/.local/share/backgammon/)")
        ->type_name("DIR")
        ->check(command_line::notEmpty());
    app.add_option_function<std::string>(
           "--frame", [&line](const std::string& text) { readFrame(text, line); },
           "Window size in pixels (default 1280x720)")
        ->type_name("WxH");
    app.add_option("--language", line.language,
                   "Language of the texts (default: from the environment)")
        ->type_name("en|tr|ar")
        ->check(command_line::oneOf({"en", "tr", "ar"}));
    // Kept as text here; the final callback in parseCommandLine turns it into an AdsMode.
    app.add_option("--ads", ads, "Rewarded ads are simulated (default) or unavailable")
        ->type_name("simulated|off")
        ->check(command_line::oneOf({"simulated", "off"}));
    app.add_flag("--offscreen", line.offscreen, "Draw into memory, without a window");
    app.add_flag_callback(
        "--headless",
        [&line] {
            line.offscreen = true;
            line.headless = true;
        },
        "Without a window, and build every frame without drawing its pixels (long unattended "
        "runs)");
    // The range starts at 1 because 0 is the field's value for no limit.
    app.add_option("--frames", line.frames, "Run N frames of 1/60 s as fast as possible, then exit")
        ->type_name("N")
        ->transform(command_line::decimalWithin(1, 1 << 24));
    app.add_option("--draw-every", line.drawEvery,
                   "With --frames: build the picture of every Kth frame only (1 to 60, default 1; "
                   "long unattended runs)")
        ->type_name("K")
        ->transform(command_line::decimalWithin(1, 60));
    app.add_option("--screenshot", line.screenshotPath,
                   "Save the last frame as a PNG picture on exit")
        ->type_name("FILE")
        ->check(command_line::notEmpty());
    app.add_flag("--demo", line.demo, "The computer plays your side too, for watching");
    app.add_option("--matches", line.matches, "With --demo: play N matches back to back, then exit")
        ->type_name("N")
        ->transform(command_line::decimalWithin(1, 1 << 20));
    app.add_flag_callback(
        "--fast-demo",
        [&line] {
            line.demo = true;
            line.fastDemo = true;
        },
        "--demo at the fastest animation speed (which the settings then keep)");
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                   std::ostream& err) {
    CLI::App app("Single-player backgammon against the computer.", "backgammon");
    app.footer("In the window F11 switches full screen; Escape is the back key.");
    command_line::keepHabits(app);
    CommandLine line;
    std::string ads = "simulated";
    defineOptions(app, line, ads);
    command_line::addVersionFlags(app, std::string("backgammon ") + BG_VERSION);
    // Runs after the options have been handled, so their order on the command line does not matter
    // to the combination checks.
    app.callback([&] {
        line.ads = ads == "off" ? AdsMode::Off : AdsMode::Simulated;
        checkCombinations(line);
    });
    ParsedCommandLine parsed;
    // `run` stays empty on this path, which tells the caller to exit with the code.
    if (const auto stop = command_line::parse(app, args, out, err, "backgammon: ")) {
        parsed.exitCode = *stop;
        return parsed;
    }
    parsed.run = line;
    return parsed;
}

}  // namespace app
