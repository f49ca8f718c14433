// The match in a window while nothing happens on it: first the table with
// the player to roll and every animation settled, then the player thinking
// over a roll with the movable checkers pulsing. For each ten-second span:
// frames presented, frames per second, how many of them were drawn only in
// the parts that changed, CPU time as a share of one core and what an
// average presented frame drew (a partial frame's triangles counted whole).
//
// Run under a display from the build folder, e.g.
//   xvfb-run -s "-screen 0 1920x1080x24" bin/bg_idle_frames_bench [WxH]
// or with --offscreen, in real time on the software renderer without one.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "app/demo_player.h"
#include "game_rig.h"
#include "match/game_scene.h"
#include "platform/engine/director.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/ui/button.h"
#include "platform/sdl/sdl_frame_loop.h"
#include "platform/services/log.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kPollSeconds = 0.25f;
constexpr float kSettleSeconds = 3;
constexpr float kSpanSeconds = 10;
constexpr float kGiveUpSeconds = 120;
const char* const kKey = "idle bench";

struct Snapshot {
    Clock::time_point at;
    double cpu = 0;
    long long frames = 0;
    long long partialFrames = 0;
    bench::FrameLoad load;
};

bool isPlayerToRoll(const GameScene* match) {
    if (!match) return false;
    const GAME_STATE state = match->getActiveState();
    const engine::Button* roll = match->getRollButton();
    return (state == ROUND_START || state == USER_TURN) && roll && roll->isVisibleInTree() &&
           roll->isEnabled();
}

bool isPlayerThinking(const GameScene* match) {
    if (!match) return false;
    const GAME_STATE state = match->getActiveState();
    return (state == USER_MOVING || state == USER_OPENING_MOVE) && !match->getLegalMoves().empty();
}

class IdleBench {
  public:
    IdleBench(bench::DrawListRecorder& recorder, const engine::sdl::SdlRenderBackend& renderer)
        : recorder_(recorder), renderer_(renderer) {}

    void start() {
        waitFor(isPlayerToRoll, [this] {
            measure("player to roll, settled", "roll", [this] { rollAndWaitForThinking(); });
        });
    }
    bool complete() const { return spans_ == 2; }

  private:
    Snapshot snapshot() const {
        return Snapshot{Clock::now(), bench::cpuSeconds(), recorder_.framesPresented(),
                        renderer_.partialFramesPresented(), recorder_.totalLoad()};
    }

    void after(float seconds, std::function<void()> then) {
        engine::Scheduler::getInstance().schedule([then](float) { then(); }, this, 0, 0, seconds,
                                                  false, kKey);
    }

    // Polls until `ready` holds, tapping the roll button on the way when
    // `rolling` (an opening roll the computer wins hands the dice back).
    void waitFor(bool (*ready)(const GameScene*), std::function<void()> then,
                 bool rolling = false) {
        waited_ = 0;
        engine::Scheduler::getInstance().schedule(
            [this, ready, then, rolling](float dt) {
                waited_ += dt;
                GameScene* match = bench::runningMatch();
                if (ready(match)) {
                    engine::Scheduler::getInstance().unschedule(kKey, this);
                    after(kSettleSeconds, then);
                    return;
                }
                if (rolling && isPlayerToRoll(match)) app::tapOn(match->getRollButton());
                if (waited_ > kGiveUpSeconds) quit();
            },
            this, kPollSeconds, engine::Scheduler::kRepeatForever, kPollSeconds, false, kKey);
    }

    // `key` names the span's lines for scripts/measure-frames.sh.
    void measure(const char* what, const char* key, std::function<void()> then) {
        const Snapshot begin = snapshot();
        after(kSpanSeconds, [this, what, key, begin, then] {
            report(what, key, begin, snapshot());
            ++spans_;
            then();
        });
    }

    void rollAndWaitForThinking() {
        if (GameScene* match = bench::runningMatch()) app::tapOn(match->getRollButton());
        waitFor(
            isPlayerThinking,
            [this] { measure("player thinking, pulsing", "thinking", [] { quit(); }); }, true);
    }

    static void report(const char* what, const char* key, const Snapshot& begin,
                       const Snapshot& end) {
        const double seconds = std::chrono::duration<double>(end.at - begin.at).count();
        const long long frames = end.frames - begin.frames;
        const double cpu = end.cpu - begin.cpu;
        std::printf(
            "%s: %.2f s, %lld frames presented (%.1f per second, %lld of them in parts), CPU "
            "%.2f s = %.1f %% of a core\n",
            what, seconds, frames, static_cast<double>(frames) / seconds,
            end.partialFrames - begin.partialFrames, cpu, 100.0 * cpu / seconds);
        std::printf("figure %s_cpu_percent %.2f\nfigure %s_frames_per_second %.2f\n", key,
                    100.0 * cpu / seconds, key, static_cast<double>(frames) / seconds);
        if (frames > 0) {
            const double n = static_cast<double>(frames);
            std::printf(
                "  a presented frame: %.1f draw calls, %.0f triangles, %.2f Mpixels "
                "covered\n",
                (end.load.calls - begin.load.calls) / n,
                static_cast<double>(end.load.triangles - begin.load.triangles) / n,
                (end.load.coveredPixels - begin.load.coveredPixels) / n / 1e6);
        }
    }

    static void quit() {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }

    bench::DrawListRecorder& recorder_;
    const engine::sdl::SdlRenderBackend& renderer_;
    float waited_ = 0;
    int spans_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    engine::Log::setQuiet(true);
    bench::RigOptions options;
    options.width = 1280;
    options.height = 720;
    options.offscreen = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--offscreen") == 0) {
            options.offscreen = true;
        } else if (std::sscanf(argv[i], "%dx%d", &options.width, &options.height) != 2) {
            std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT] [--offscreen]\n", argv[0]);
            return 2;
        }
    }
    auto rig = bench::GameRig::create(options);
    if (!rig || !rig->startMatch()) return 1;
    std::printf("%s %dx%d, renderer %s\n", options.offscreen ? "offscreen" : "window",
                options.width, options.height, rig->display().rendererName().c_str());

    IdleBench idle(rig->recorder(), rig->renderer());
    idle.start();
    engine::sdl::SdlFrameLoop loop(rig->display(), rig->renderer());
    loop.run(engine::sdl::LoopOptions{});
    std::printf("peak resident memory: %.1f MB\n", bench::peakResidentMb());
    return idle.complete() ? 0 : 1;
}
