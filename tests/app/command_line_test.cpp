// The desktop program's command line: what each flag sets, and how help,
// the version and mistakes answer.

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// What one parse leaves behind: the result, and the text written to each of the two streams. The
// streams are kept apart so that a test can tell an answer on standard output from a complaint on
// standard error.
struct Reply {
    app::ParsedCommandLine parsed;
    std::string out;
    std::string err;
};

Reply parse(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    app::ParsedCommandLine parsed = app::parseCommandLine(args, out, err);
    return {std::move(parsed), out.str(), err.str()};
}

TEST(CommandLine, EveryFlagSetsWhatItSays) {
    const Reply none = parse({});
    ASSERT_TRUE(none.parsed.run);
    EXPECT_EQ(none.parsed.run->frameWidth, 1280);
    EXPECT_EQ(none.parsed.run->frameHeight, 720);
    EXPECT_EQ(none.parsed.run->ads, app::AdsMode::Simulated);
    EXPECT_FALSE(none.parsed.run->offscreen);

    // Neither --offscreen nor --demo is given here, yet both must come out set: --headless implies
    // the first and --fast-demo the second. The frame count is written 010 because reading it as
    // octal would give 8.
    const Reply all = parse({"--data-dir", "/tmp/d", "--frame", "640x360", "--language", "ar",
                             "--ads", "off", "--headless", "--frames", "010", "--draw-every", "3",
                             "--fast-demo", "--matches", "2"});
    ASSERT_TRUE(all.parsed.run) << all.err;
    const app::CommandLine& line = *all.parsed.run;
    EXPECT_EQ(line.dataDir, "/tmp/d");
    EXPECT_EQ(line.frameWidth, 640);
    EXPECT_EQ(line.frameHeight, 360);
    EXPECT_EQ(line.language, "ar");
    EXPECT_EQ(line.ads, app::AdsMode::Off);
    EXPECT_TRUE(line.offscreen && line.headless);
    EXPECT_EQ(line.frames, 10) << "decimal, never octal";
    EXPECT_EQ(line.drawEvery, 3);
    EXPECT_TRUE(line.demo && line.fastDemo);
    EXPECT_EQ(line.matches, 2);

    const Reply last = parse({"--frame", "100x100", "--frame", "200x300", "--screenshot", "a.png"});
    ASSERT_TRUE(last.parsed.run) << last.err;
    EXPECT_EQ(last.parsed.run->frameWidth, 200) << "a repeated flag takes its last value";
    EXPECT_EQ(last.parsed.run->screenshotPath, "a.png");
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputAndExitZero) {
    // A valid flag stands before --help to show that help still wins: there is nothing to run, and
    // the exit code is 0.
    const Reply help = parse({"--frames", "5", "--help"});
    EXPECT_FALSE(help.parsed.run);
    EXPECT_EQ(help.parsed.exitCode, 0);
    EXPECT_EQ(help.err, "");
    for (const char* flag :
         {"--data-dir DIR", "--frame WxH", "--language en|tr|ar", "--ads simulated|off",
          "--offscreen", "--headless", "--frames N", "--draw-every K", "--screenshot FILE",
          "--demo", "--matches N", "--fast-demo", "--version", "--help"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    const Reply version = parse({"--version"});
    EXPECT_FALSE(version.parsed.run);
    EXPECT_EQ(version.parsed.exitCode, 0);
    EXPECT_EQ(version.out, std::string("backgammon ") + BG_VERSION + "\n");
}

TEST(CommandLine, AMistakeIsOneLineNamingItAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // Each row breaks one rule. As a frame, 0x10 is a width of zero, while as a frame count it is
    // hexadecimal notation. Some rows use values the first test accepts, such as --draw-every 3 or
    // --matches 2, and fail only because the flag they depend on is absent.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--frame", "12"}, "--frame"},
        {{"--frame", "0x10"}, "--frame"},
        {{"--frame", "16385x10"}, "--frame"},
        {{"--language", "fr"}, "--language"},
        {{"--ads", "maybe"}, "--ads"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "0x10"}, "--frames"},
        {{"--frames", "1.5"}, "--frames"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--headless", "--screenshot", "x.png"}, "--screenshot"},
        {{"--frames", "9", "--draw-every", "0"}, "--draw-every"},
        {{"--frames", "9", "--draw-every", "61"}, "--draw-every"},
        {{"--draw-every", "3"}, "--draw-every"},
        {{"--matches", "2"}, "--matches"},
        {{"extra"}, "extra"},
    };
    for (const Case& c : cases) {
        const Reply reply = parse(c.args);
        const std::string shown = c.args.front();
        EXPECT_FALSE(reply.parsed.run) << shown;
        EXPECT_EQ(reply.parsed.exitCode, 2) << shown;
        EXPECT_EQ(reply.out, "") << shown;
        EXPECT_TRUE(reply.err.starts_with("backgammon: ")) << reply.err;
        // The first newline must also be the last character, which leaves exactly one line. Empty
        // text would pass this check, as both sides wrap to npos, so the prefix check before it is
        // what rules that out.
        EXPECT_EQ(reply.err.find('\n'), reply.err.size() - 1) << reply.err;
        EXPECT_NE(reply.err.find(c.named), std::string::npos) << reply.err;
    }
}

TEST(CommandLine, AHugeArgumentIsQuotedShort) {
    // 1 << 20 is 1048576 digits, and the added x makes 1048577 bytes, the length the message must
    // report instead of echoing the argument.
    const std::string huge(1 << 20, '7');
    const Reply reply = parse({"--frame", huge + "x"});
    EXPECT_EQ(reply.parsed.exitCode, 2);
    // The failure text is cut to 200 characters as well, so that a regression doesn't pour a
    // megabyte into the log.
    EXPECT_LT(reply.err.size(), 200u) << reply.err.substr(0, 200);
    EXPECT_NE(reply.err.find("(1048577 bytes)"), std::string::npos) << reply.err.substr(0, 200);
}

}  // namespace
