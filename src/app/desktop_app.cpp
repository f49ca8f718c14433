/*
 * Carries the program from its options to its exit status. run() first claims the data folder,
 * then points the engine at the assets, opens the display, installs the drawing, text and sound
 * backends, and starts the game and its frame loop. The backends belong to run() while the engine
 * is only given pointers to them, so the scenes go first and the engine is then cleared of the
 * pointers before the locals end. Saves are flushed both when the game is sent away and once more
 * on the way out.
 */
#include "app/desktop_app.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/background_reviews.h"
#include "app/data_folder_lock.h"
#include "app/demo_player.h"
#include "app/desktop_paths.h"
#include "app/desktop_setup.h"
#include "app/game_start.h"
#include "model/pref_data.h"
#include "platform/companion/engine_companion.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/director.h"
#include "platform/sdl/headless_render_backend.h"
#include "platform/sdl/picture_prefetch.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_frame_loop.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_text_rasterizer.h"
#include "platform/services/device.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "shell/frame_fit.h"
#include "shell/splash_scene.h"
#include "widgets/constants.h"

namespace app {

namespace {

constexpr const char* kLogFile = "backgammon.log";
// The last of the three animation speeds the settings offer.
constexpr int kFastestSpeed = 2;

// A game sent away may be killed without another word: what it saved is
// on the disk before it goes.
int flushSavesWhenSentAway(void*, SDL_Event* event) {
    // An event watch is called as the event is added to SDL's queue, so the flush does not wait
    // for the frame loop to get round to it.
    const bool away =
        event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_TERMINATING ||
        (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_MINIMIZED);
    if (away) engine::flushDocumentSaves();
    // SDL ignores what an event watch returns.
    return 1;
}

}  // namespace

DesktopApp::DesktopApp(const CommandLine& options, std::chrono::steady_clock::time_point started)
    : options_(options), started_(started) {}

DesktopApp::~DesktopApp() = default;

bool DesktopApp::setUpDataDir() {
    const std::string dir = options_.dataDir.empty() ? defaultDataDir() : options_.dataDir;
    // An empty `dir` means that neither an option nor a home folder named a place.
    if (dir.empty() || !engine::FileUtils::createDirectories(dir)) {
        std::fprintf(stderr, "backgammon: cannot create the data folder '%s'\n", dir.c_str());
        return false;
    }
    // Taken before anything of the folder is read or written: a second game
    // on it would resume the same match and count over the first's saves.
    lock_ = std::make_unique<DataFolderLock>(dir);
    // Only Taken stops the start; Unavailable is reported further down, once there is a log file
    // to hold it. The lock is a member, so it outlasts the last flush in run().
    if (lock_->outcome() == DataFolderLock::Outcome::Taken) {
        std::fprintf(stderr, "backgammon: the game is already running on the data folder '%s'\n",
                     dir.c_str());
        return false;
    }
    auto& files = engine::FileUtils::getInstance();
    files.setWritablePath(dir);
    // Set only after the lock is settled, so a second game turned away above does not touch the
    // first one's log.
    engine::Log::setFile(files.getWritablePath() + kLogFile);
    if (lock_->outcome() == DataFolderLock::Outcome::Unavailable) {
        engine::log("the data folder cannot be locked: another game could run on it");
    }
    engine::log("backgammon %s, data in %s", BG_VERSION, files.getWritablePath().c_str());
    return true;
}

void DesktopApp::setUpAssets() {
    const std::string root = findAssetRoot();
    if (root.empty()) engine::log("no asset tree found beside the program or installed");
    auto& files = engine::FileUtils::getInstance();
    files.setDefaultResourceRootPath(root);
    files.setSearchPaths(assetSearchPaths());
}

int DesktopApp::runFrames(engine::sdl::SdlDisplay& display,
                          engine::sdl::SdlRenderBackend& renderer) {
    // Declared outside the `if` so that the demo lives until the loop returns; its destructor
    // takes it off the scheduler.
    std::unique_ptr<DemoPlayer> demo;
    if (options_.demo) {
        // Two glides' time between the demo's actions, so they can be followed.
        const float pause = 2 * constants::get_anim_time(model::pref_data().speed);
        // After the last match the demo asks to quit through the event queue, as closing the
        // window does, so the loop ends in its usual way and run() still cleans up.
        demo = std::make_unique<DemoPlayer>(pause, options_.matches, [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        demo->start();
    }
    // One turn with no time passed, made ahead of the loop so that the time from started_ to the
    // first frame can be logged.
    engine::Director::getInstance().mainLoop(0);
    const std::chrono::duration<double, std::milli> firstFrame =
        std::chrono::steady_clock::now() - started_;
    engine::log("first frame after %.1f ms", firstFrame.count());

    engine::sdl::SdlFrameLoop loop(display, renderer);
    engine::sdl::LoopOptions loopOptions;
    loopOptions.frames = options_.frames;
    loopOptions.drawEvery = options_.drawEvery;
    loopOptions.screenshotPath = options_.screenshotPath;
    loopOptions.onFrameResized = &shell::fit_running_scene_to_frame;
    return loop.run(loopOptions);
}

int DesktopApp::run() {
    returnLargeBlocksToTheSystem();
    if (!setUpDataDir()) return 1;
    if (!options_.language.empty()) engine::Device::setLanguageCode(options_.language);
    setUpAssets();
    // Passed on through the kept settings, since runFrames reads the speed from a new pref_data.
    // This has to follow setUpDataDir, which sets the folder they are stored in.
    if (options_.fastDemo) {
        model::pref_data prefs;
        prefs.speed = kFastestSpeed;
        prefs.save();
    }
    // The logo decodes while the window and its renderer are made.
    engine::sdl::PicturePrefetch::start(
        engine::FileUtils::getInstance().fullPathForFilename(SplashScene::kLogoPicture));

    engine::sdl::DisplayOptions displayOptions;
    displayOptions.width = options_.frameWidth;
    displayOptions.height = options_.frameHeight;
    displayOptions.offscreen = options_.offscreen;
    auto display = engine::sdl::SdlDisplay::create(displayOptions);
    if (!display) {
        std::fprintf(stderr, "backgammon: no window could be opened (see the log)\n");
        // The prefetch was started before the window, so this early return has to drop it too.
        engine::sdl::PicturePrefetch::discardAll();
        return 1;
    }
    // Made for a headless run as well, because the frame loop takes this type; the Director is
    // then given the other backend to draw with.
    engine::sdl::SdlRenderBackend renderer(display->renderer(), display->offscreenSurface(),
                                           !options_.screenshotPath.empty());
    engine::sdl::HeadlessRenderBackend headless(options_.frameWidth, options_.frameHeight);
    engine::RenderBackend& drawing = options_.headless
                                         ? static_cast<engine::RenderBackend&>(headless)
                                         : static_cast<engine::RenderBackend&>(renderer);
    engine::sdl::SdlTextRasterizer text;
    text.setFallbackFonts(fallbackFonts());
    // Without a sound device the game runs silently.
    auto audio = engine::sdl::SdlAudioBackend::create();
    engine::AudioEngine::setBackend(audio.get());

    auto& director = engine::Director::getInstance();
    director.setRenderBackend(&drawing);
    director.setTextRasterizer(&text);
    int width = 0, height = 0;
    // The size comes from the backend in use and not from the options, as the real output may
    // differ from the window size asked for.
    drawing.outputSize(width, height);
    director.setFrameSize(static_cast<float>(width), static_cast<float>(height));

    SDL_AddEventWatch(&flushSavesWhenSentAway, nullptr);
    int status = 0;
    {
        // This inner block ends the reviews and the companion, in that order, while the backends
        // are still installed and before the final flush.
        companion::CompanionSettings companionSettings;
        companionSettings.adsEnabled = options_.ads == AdsMode::Simulated;
        companion::EngineCompanion companion(companionSettings, kCompanionFont);

        // Made before startGame so that the reviews are installed when the first screens are
        // built; the reviewing itself starts only after the game has started.
        BackgroundReviews reviews;
        if (startGame()) {
            reviews.start();
            status = runFrames(*display, renderer);
        } else {
            std::fprintf(stderr, "backgammon: the game could not start (see the log)\n");
            status = 1;
        }
        if (options_.headless) {
            const auto& totals = headless.totals();
            engine::log("headless: %lld frames built, %lld triangles handed over, %lld refused",
                        totals.frames, totals.triangles, totals.refused);
        }
        // Scenes and cached textures go while their renderer still exists.
        director.reset();
    }
    // Must name the same function and user data as the add call, or SDL finds nothing to remove.
    SDL_DelEventWatch(&flushSavesWhenSentAway, nullptr);
    // Comes after the inner block, so saves queued while the scenes and reviews were ending are
    // written too.
    engine::flushDocumentSaves();
    engine::sdl::PicturePrefetch::discardAll();
    // `audio`, `text` and the renderers are destroyed when run() returns, so the engine must let
    // go of them here.
    engine::AudioEngine::setBackend(nullptr);
    director.setTextRasterizer(nullptr);
    director.setRenderBackend(nullptr);
    engine::log("bye");
    // The log file is let go last, so that the steps above can still write to it.
    engine::Log::setFile("");
    return status;
}

}  // namespace app
