#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/command_line.h"

namespace engine::sdl {
class SdlDisplay;
class SdlRenderBackend;
}  // namespace engine::sdl

namespace app {

class DataFolderLock;

// One run of the desktop program: the data folder and its log, the asset
// tree, the window (or offscreen surface) with the SDL backends installed
// into the engine, the companion, the first scene and the frame loop.
class DesktopApp {
  public:
    DesktopApp(const CommandLine& options, std::chrono::steady_clock::time_point started);
    ~DesktopApp();
    // The process exit status.
    int run();

  private:
    // False (with a message on stderr) when the data folder cannot be made,
    // or when another game runs on it.
    bool setUpDataDir();
    void setUpAssets();
    // The frame loop until the window closes (or the frames asked for have
    // run), with the demo playing when asked; the exit status.
    int runFrames(engine::sdl::SdlDisplay& display, engine::sdl::SdlRenderBackend& renderer);

    const CommandLine& options_;
    std::chrono::steady_clock::time_point started_;
    std::unique_ptr<DataFolderLock> lock_;
};

}  // namespace app
