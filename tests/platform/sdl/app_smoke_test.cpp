// The desktop program run as a user would, headless.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/pref_data.h"
#include "offscreen_fixture.h"
#include "platform/services/file_utils.h"

namespace {

// status stays -1 unless the process was started and ended by itself with an exit code. Exit codes
// run from 0 to 255, so -1 can't be mistaken for one the program returned.
struct AppRun {
    int status = -1;
    std::string output;
};

// Without a sound card SDL's silent audio driver stands in.
AppRun runApp(const std::string& arguments, const std::string& audioDriver = "dummy") {
    AppRun run;
    // The line goes through a shell, which splits the arguments at spaces, so paths in them must
    // not contain any. The variable is set for this one command only, and stderr joins stdout
    // because the tests search both as one text.
    const std::string command =
        "SDL_AUDIODRIVER=" + audioDriver + " " + BG_APP_PATH + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // The pipe has been read to its end by now, so the program can't be stuck writing into a full
    // one while pclose waits for it to finish.
    const int raw = pclose(pipe);
    // pclose returns a wait status rather than the exit code: exit code 2 usually arrives as 512
    // and is unpacked to 2 here. An end by signal carries no exit code and becomes -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(AppSmokeTest, RunsHeadlessAndWritesAScreenshot) {
    testing_support::TempWritableDir dir;
    // Nothing in this test creates data/, so the log found below also shows that the run made the
    // folder.
    const std::string data = dir.path() + "data/";
    const std::string shot = dir.path() + "shot.png";
    const AppRun run =
        runApp("--offscreen --frame 640x360 --frames 5 --language ar --ads off --data-dir " + data +
               " --screenshot " + shot);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto image = sdl_testing::readPng(shot);
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 360);
    EXPECT_TRUE(std::filesystem::exists(data + "backgammon.log"))
        << "the log goes to the data folder";
    // Something other than the clear colour was drawn.
    int lit = 0;
    // The three channels are added up: 20, 20, 20 gives 60 and is not counted, 21, 20, 20 is. The
    // frame has 230400 pixels, so the 1000 asked for below are less than half a percent of it.
    for (const auto& p : image.pixels) lit += p.r + p.g + p.b > 60;
    EXPECT_GT(lit, 1000);
}

TEST(AppSmokeTest, HeadlessBuildsEveryFrameWithoutDrawingIt) {
    // Drawing every third frame, the game still reaches a match within the
    // same frames of its clock, and builds at most a third of the pictures.
    for (const int drawEvery : {1, 3}) {
        // A new folder for each pass keeps the first run's log and saved match out of the second,
        // which would otherwise find their text instead of its own.
        testing_support::TempWritableDir dir;
        const std::string data = dir.path() + "data/";
        const AppRun run = runApp("--headless --demo --frame 320x180 --frames 900 --draw-every " +
                                  std::to_string(drawEvery) + " --ads off --data-dir " + data);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string text = engine::FileUtils::readWholeFile(data + "backgammon.log");
        long long frames = 0, triangles = 0, refused = -1;
        const auto line = text.find("headless: ");
        ASSERT_NE(line, std::string::npos) << text;
        // sscanf returns how many numbers it stored, so 3 means that the counts checked below were
        // all read from the log.
        ASSERT_EQ(
            std::sscanf(text.c_str() + line,
                        "headless: %lld frames built, %lld triangles handed over, %lld refused",
                        &frames, &triangles, &refused),
            3);
        EXPECT_GT(frames, 10) << drawEvery;
        // The bound is 901 when every frame is drawn and 301 when every third is; the extra one
        // leaves room for a picture at either end of the run.
        EXPECT_LE(frames, 900 / drawEvery + 1) << drawEvery;
        EXPECT_GT(triangles, 100 * frames) << "the menu and the table come through whole";
        EXPECT_EQ(refused, 0);
        EXPECT_NE(text.find("THIS IS FRESH GAME"), std::string::npos)
            << "the demo reached a match, drawing every " << drawEvery;
    }
}

TEST(AppSmokeTest, FastDemoPlaysAtTheFastestSpeedTheSettingsOffer) {
    testing_support::TempWritableDir dir;
    const AppRun run = runApp("--headless --fast-demo --frames 30 --data-dir " + dir.path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(model::pref_data().speed, 2);
}

TEST(AppSmokeTest, StartsWithoutSound) {
    testing_support::TempWritableDir dir;
    // SDL can't open audio under a driver name it doesn't know. The run must report that and still
    // end normally.
    const AppRun run = runApp("--offscreen --frames 2 --data-dir " + dir.path(), "no-such-driver");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("playing without sound"), std::string::npos) << run.output;
}

TEST(AppSmokeTest, AnswersHelpAndVersion) {
    const AppRun help = runApp("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
    const AppRun version = runApp("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.output.find("backgammon"), std::string::npos);
}

TEST(AppSmokeTest, BadFlagsSayWhatIsWrongInOneLineAndExitWithTwo) {
    // named is the flag that the message has to mention, so that the user learns which of several
    // arguments was refused.
    struct Bad {
        const char* arguments;
        const char* named;
    };
    // The cases cover an unknown flag, malformed and out-of-range values, a missing value and
    // flags that don't go together. A draw-every of 3 is accepted above in a headless run; here it
    // is refused because it stands alone.
    for (const Bad& bad :
         {Bad{"--bogus", "--bogus"}, Bad{"--frame 12", "--frame"}, Bad{"--frame 0x10", "--frame"},
          Bad{"--language fr", "--language"}, Bad{"--ads maybe", "--ads"},
          Bad{"--frames -3", "--frames"}, Bad{"--data-dir", "--data-dir"},
          Bad{"--headless --screenshot x.png", "--screenshot"},
          Bad{"--frames 9 --draw-every 0", "--draw-every"},
          Bad{"--draw-every 3", "--draw-every"}}) {
        const AppRun run = runApp(bad.arguments);
        EXPECT_EQ(run.status, 2) << bad.arguments;
        EXPECT_TRUE(run.output.starts_with("backgammon: ")) << run.output;
        EXPECT_NE(run.output.find(bad.named), std::string::npos) << run.output;
        // The first newline must also be the last character: in "abc\n" it is at 3 and the size is
        // 4. Empty output would pass this line too, as npos equals 0 - 1 in size_t, but the
        // starts_with check rules it out.
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    }
}

// The language flag chooses the texts whatever the data folder holds; without
// it the environment's language does.
TEST(AppSmokeTest, TheLanguageFlagWinsOverAnExistingDataFolder) {
    testing_support::TempWritableDir dir;
    // The leading space lets this be appended straight after any arguments. All the runs share the
    // one folder, which is the point of the test.
    const std::string data = " --data-dir " + dir.path();
    // A match begun in English leaves its documents behind.
    ASSERT_EQ(runApp("--headless --demo --frames 600 --language en --ads off" + data).status, 0);
    struct Case {
        const char* arguments;
        const char* logged;
    };
    // The first case sets the flag against a Turkish environment, so only the flag can give
    // Arabic. The last has no flag and must follow the environment, though the same folder was
    // used with other languages before.
    const Case cases[] = {
        {"--language ar", "texts: table 3 for the device language 'ar'"},
        {"--language tr", "texts: table 2 for the device language 'tr'"},
        {"", "texts: table 2 for the device language 'tr'"},
    };
    const char* const before = std::getenv("LC_ALL");
    // The text is copied because setenv may invalidate the pointer that getenv returned. After
    // that, before only tells whether the variable was set at all.
    const std::string kept = before ? before : "";
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
    for (const auto& c : cases) {
        const AppRun run =
            runApp("--headless --frames 30 --ads off " + std::string(c.arguments) + data);
        // These checks don't leave the test when they fail, so the old LC_ALL is put back below in
        // any case and later tests don't run in Turkish.
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.logged), std::string::npos) << c.arguments << run.output;
    }
    if (before) {
        setenv("LC_ALL", kept.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

}  // namespace
