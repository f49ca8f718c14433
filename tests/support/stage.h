#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/platform_input.h"
#include "support/stage_renderer.h"
#include "support/temp_dir.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace testing_support {

// A point in output pixels, origin top left, y down: where a finger lands
// on the screen.
struct Pixel {
    float x = 0, y = 0;
};

struct StageOptions {
    float designWidth = 960;
    float designHeight = 540;
    std::uint32_t seed = 1;
    // Where relative search paths start; empty: the stage's data folder.
    std::string resourceRoot;
    // Empty: the resource root alone.
    std::vector<std::string> searchPaths;
    bool quietLog = true;
};

// A fresh engine for one test, driven the way a phone drives it.
//
// Set-up: the director reset, the renderer installed with its output size
// as the frame size, the design resolution (no border), content scale 1, a
// new temporary folder as the writable directory (documents and the
// key-value store start empty), the random source seeded, search paths set.
//
// Input goes through the platform's touch and key entry points in output
// pixels, so the dispatcher's own conversion and listener order are what a
// test exercises. Time moves only when the test advances the virtual clock.
//
// When the test has failed by the time the stage finishes, the frame on
// screen is saved as "<suite>.<test>.png" in the screenshot folder (see
// failure_screenshot.h); the recording renderer has no pixels to save.
class Stage {
  public:
    explicit Stage(std::unique_ptr<StageRenderer> renderer, const StageOptions& options = {});
    // Finishes the stage if the test did not.
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The screenshot of a failed test, then the scene's exit and the engine
    // emptied. A fixture calls it from TearDown when its own members (that
    // the scene's callbacks reach) go before the stage does.
    void finish();

    // Runs the scene as the first one and draws its first frame.
    engine::Scene* run(engine::Scene* scene);
    engine::Scene* scene() const;

    // --- finding nodes (see node_path.h) --------------------------------
    // Below the running scene; null when there is none.
    engine::Node* find(std::string_view path) const;
    // As find, but a missing node fails the test with the scene's tree.
    engine::Node* node(std::string_view path) const;

    // --- where things are on screen -------------------------------------
    // The centre of the node's content on screen, through the camera that
    // draws it (the last one in drawing order whose flag is in the node's
    // camera mask). Fails the test when no camera draws the node.
    Pixel screenPointOf(const engine::Node* node) const;
    // A point of the design area (y up) on screen.
    Pixel pixelOf(engine::Vec2 design) const;

    // --- input ------------------------------------------------------------
    void touch(engine::TouchPhase phase, Pixel at, int touchId = 1);
    // Touch began and ended at one place, in the same frame.
    void tapAt(Pixel at);
    // A tap on the node's centre; nothing (and a failure) when the node is
    // missing, hidden or not drawn: a player cannot tap it either.
    void tap(const engine::Node* node);
    void tap(std::string_view path);
    // Touch began at `from`, then exactly `moves` moved events on the
    // straight line to `to`, each after one frame as a phone delivers them,
    // the last exactly at `to`; then touch ended there unless `lift` is false.
    void drag(Pixel from, Pixel to, int moves, bool lift = true);
    void drag(const engine::Node* from, const engine::Node* to, int moves, bool lift = true);
    // The back key pressed and released.
    void pressBack();
    // Text typed on the keyboard, into the text field that holds it.
    void typeText(const std::string& utf8);

    // --- time ------------------------------------------------------------
    // The virtual clock: whole frames until `seconds` have passed, then a
    // drawing of the result.
    void advance(float seconds);
    // One frame.
    void frame();
    // Frames until `done` holds (checked before each) or `limitSeconds` have
    // passed; whether it holds. For what ends after a time the test need not
    // spell out (dice landing, a computer move played back).
    bool advanceUntil(const std::function<bool()>& done, float limitSeconds);

    // --- what the test reads back ------------------------------------------
    // The writable directory, ending with '/'.
    std::string dataDir() const { return dir_.path(); }
    StageRenderer& renderer() const { return *renderer_; }
    // Log lines since the last call.
    static std::string takeLog();
    // Draws the running scene and saves it; false with the recording
    // renderer or when the file cannot be written.
    bool saveScreenshot(const std::string& pngPath) const;

  private:
    TempWritableDir dir_;
    std::unique_ptr<StageRenderer> renderer_;
    bool finished_ = false;
};

}  // namespace testing_support
