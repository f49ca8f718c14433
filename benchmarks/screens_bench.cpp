// The screens as the player goes through them, offscreen on the SDL software
// renderer: the game started as the desktop program starts it (the splash
// first), process start to the splash's first drawn frame, the splash's
// hand-off to its first drawn menu frame, then rounds of
// MENU > MARKET > MENU > DAILY_REWARD > MENU > SETTINGS > MENU > HELP > MENU >
// MATCH > MENU, each replacement timed from the request to the new screen's
// first drawn frame (wall clock). After every round: the peak and the current
// resident memory, so that a screen left and entered again shows whether it
// keeps what it made.
//
// Every figure is a line "figure NAME VALUE" for scripts/measure-screens.sh,
// which runs the program several times and quotes medians.
//
// Run from the build folder: bin/bg_screens_bench [WxH] [ROUNDS]
// (default 1280x720, the desktop program's window, and 2 rounds).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "app/desktop_setup.h"
#include "app/game_start.h"
#include "bench_scene_data.h"
#include "game_rig.h"
#include "navigation/scene_factory.h"
#include "platform/engine/director.h"
#include "platform/engine/label_cache.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture_cache.h"
#include "services/ad_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
using navigation::Destination;

// A screen stays this many frames after its first one before it is left, so
// that its entrance animations run and whatever it loads lazily is loaded.
constexpr int kVisitFrames = 90;
// Frames after which a screen that never shows is given up.
constexpr int kGiveUpFrames = 60 * 60;

constexpr Destination kRound[] = {
    Destination::MARKET,   Destination::MENU, Destination::DAILY_REWARD, Destination::MENU,
    Destination::SETTINGS, Destination::MENU, Destination::HELP,         Destination::MENU,
    Destination::MATCH,    Destination::MENU,
};

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double msSince(Clock::time_point t) {
    return msBetween(t, Clock::now());
}

void figure(const std::string& name, double value) {
    std::printf("figure %s %.2f\n", name.c_str(), value);
    std::fflush(stdout);
}

constexpr double kMb = 1024.0 * 1024.0;

// A "Vm..." line of /proc/self/status in MB; 0 when missing.
double statusMb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
            line[key.size()] == ':') {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

class ScreenWalk {
  public:
    explicit ScreenWalk(bench::DrawListRecorder& recorder) : recorder_(recorder) {}

    // Frames until a scene other than `before` runs and has been drawn;
    // false when none shows in time.
    bool untilDrawn(const engine::Scene* before, long long presentedBefore) {
        engine::Director& director = engine::Director::getInstance();
        for (int frame = 0; frame < kGiveUpFrames; ++frame) {
            director.mainLoop(engine::Director::kFrameStep);
            if (director.getRunningScene() != before &&
                recorder_.framesPresented() > presentedBefore) {
                return true;
            }
        }
        return false;
    }

    // The splash runs until it hands off; the time from the start of the
    // frame in which it does to the next screen's first drawn frame.
    bool splashHandOff(double& ms) {
        engine::Director& director = engine::Director::getInstance();
        const engine::Scene* splash = director.getRunningScene();
        for (int frame = 0; frame < kGiveUpFrames; ++frame) {
            const auto started = Clock::now();
            const long long presented = recorder_.framesPresented();
            director.mainLoop(engine::Director::kFrameStep);
            if (director.getRunningScene() == splash) continue;
            if (recorder_.framesPresented() == presented && !untilDrawn(splash, presented)) {
                return false;
            }
            ms = msSince(started);
            return true;
        }
        return false;
    }

    // The running scene replaced through the factory, timed from the request
    // to the new scene's first drawn frame, then visited for a while. The
    // menu's own ways out let go of its rewarded-video callbacks first; so
    // does this one when it leaves the menu.
    bool open(Destination from, Destination destination, double& ms) {
        engine::Director& director = engine::Director::getInstance();
        if (from == Destination::MENU) {
            AdManager::getInstance().onLoad = nullptr;
            AdManager::getInstance().onReward = nullptr;
        }
        const engine::Scene* before = director.getRunningScene();
        const long long presented = recorder_.framesPresented();
        const auto started = Clock::now();
        if (!navigation::SceneFactory::getInstance().replaceScene(destination)) return false;
        if (!untilDrawn(before, presented)) return false;
        ms = msSince(started);
        for (int frame = 0; frame < kVisitFrames; ++frame) {
            director.mainLoop(engine::Director::kFrameStep);
        }
        return true;
    }

  private:
    bench::DrawListRecorder& recorder_;
};

bool parseSize(const char* text, int& width, int& height) {
    return std::sscanf(text, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto started = Clock::now();
    bench::RigOptions options;
    options.width = 1280;
    options.height = 720;
    int rounds = 2;
    if (argc > 1 && !parseSize(argv[1], options.width, options.height)) {
        std::fprintf(stderr, "usage: %s [WxH] [ROUNDS]\n", argv[0]);
        return 2;
    }
    if (argc > 2 && (rounds = std::atoi(argv[2])) <= 0) {
        std::fprintf(stderr, "ROUNDS is a positive number\n");
        return 2;
    }

    app::returnLargeBlocksToTheSystem();
    auto rig = bench::GameRig::create(options);
    if (!rig) return 1;
    const auto gameStarted = Clock::now();
    if (!app::startGame()) {
        std::fprintf(stderr, "the game could not start\n");
        return 1;
    }
    const auto splashMade = Clock::now();
    engine::Director::getInstance().mainLoop(0);
    const auto firstDrawn = Clock::now();
    const double cpuMs = bench::cpuSeconds() * 1000;
    if (rig->recorder().framesPresented() == 0) {
        std::fprintf(stderr, "the splash drew no first frame\n");
        return 1;
    }
    figure("start_to_splash_frame_ms", msBetween(started, firstDrawn));
    figure("exec_to_splash_frame_ms", bench::msSinceProcessStart());
    // CPU time (user and system, to the clock tick) tells the game's own
    // work from waiting for a loaded machine.
    figure("cpu_to_splash_frame_ms", cpuMs);
    // Where the wall time went: display, renderer, fonts, sound and
    // companion; the game's start (layout, preloads, screen links, the
    // splash's making); the splash's first frame.
    figure("start_rig_ms", rig->startTimes().rigMs);
    figure("start_game_ms", msBetween(gameStarted, splashMade));
    figure("start_first_draw_ms", msBetween(splashMade, firstDrawn));
    figure("after_splash_frame_VmRSS_MB", statusMb("VmRSS"));
    figure("after_splash_frame_cached_textures_MB",
           static_cast<double>(engine::TextureCache::getInstance().getPixelBytes()) / kMb);

    ScreenWalk walk(rig->recorder());
    double ms = 0;
    if (!walk.splashHandOff(ms)) {
        std::fprintf(stderr, "the splash never handed off to a drawn screen\n");
        return 1;
    }
    figure("splash_end_to_menu_ms", ms);

    Destination from = Destination::MENU;
    for (int round = 1; round <= rounds; ++round) {
        const std::string prefix = "round" + std::to_string(round) + "_";
        for (const Destination to : kRound) {
            if (!walk.open(from, to, ms)) {
                std::fprintf(stderr, "%s never showed\n", navigation::destinationName(to));
                return 1;
            }
            figure(prefix + navigation::destinationName(from) + "_to_" +
                       navigation::destinationName(to) + "_ms",
                   ms);
            from = to;
        }
        figure(prefix + "VmHWM_MB", statusMb("VmHWM"));
        figure(prefix + "VmRSS_MB", statusMb("VmRSS"));
        figure(prefix + "cached_textures_MB",
               static_cast<double>(engine::TextureCache::getInstance().getPixelBytes()) / kMb);
        figure(prefix + "cached_labels_MB",
               static_cast<double>(engine::LabelCache::getInstance().getPixelBytes()) / kMb);
    }
    return 0;
}
