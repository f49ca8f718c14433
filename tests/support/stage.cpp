/*
 * Sets up the engine for one test, drives it, and empties it afterwards. The engine state lives in
 * singletons (director, file utilities, log, random source), so the constructor puts them into a
 * known state and finish() hands them back. Taps and drags on nodes find the camera that draws the
 * node, project its centre to output pixels and go through touch() to the platform input. Input
 * alone moves no time: advance(), which frame() and advanceUntil() build on, runs the director's
 * clock.
 */
#include "support/stage.h"

#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/director.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "support/failure_screenshot.h"
#include "support/node_path.h"

namespace testing_support {

namespace {

// The camera that draws the node last, so the one whose picture of it is
// on top.
const engine::Camera* cameraDrawing(const engine::Scene& scene, const engine::Node& node) {
    // Later matches overwrite earlier ones: a node with mask 6 seen by cameras of flags 2 and 4
    // gets whichever comes later in the scene's list. Null when no flag is in the mask.
    const engine::Camera* found = nullptr;
    for (const engine::Camera* camera : scene.getCameras()) {
        if (camera->getCameraFlagBits() & node.getCameraMask()) found = camera;
    }
    return found;
}

}  // namespace

// dir_ is declared before renderer_, so the temporary folder is already the writable one when this
// body runs, and it is removed only after the renderer is gone.
Stage::Stage(std::unique_ptr<StageRenderer> renderer, const StageOptions& options)
    : renderer_(std::move(renderer)) {
    engine::Log::setQuiet(options.quietLog);
    // Throws away lines logged before this stage, so the first takeLog() returns only its own.
    engine::Log::takeRecent();
    engine::Random::seed(options.seed);
    auto& director = engine::Director::getInstance();
    director.reset();
    director.setRenderBackend(&renderer_->backend());
    director.setTextRasterizer(&renderer_->text());
    // The frame size comes from the backend, so projection and drawing agree on the number of
    // pixels.
    int width = 0, height = 0;
    renderer_->backend().outputSize(width, height);
    director.setFrameSize(static_cast<float>(width), static_cast<float>(height));
    director.setDesignResolutionSize(options.designWidth, options.designHeight,
                                     engine::ResolutionPolicy::NO_BORDER);
    director.setContentScaleFactor(1);
    auto& files = engine::FileUtils::getInstance();
    files.setDefaultResourceRootPath(options.resourceRoot.empty() ? dir_.path()
                                                                  : options.resourceRoot);
    files.setSearchPaths(options.searchPaths.empty() ? std::vector<std::string>{""}
                                                     : options.searchPaths);
}

Stage::~Stage() {
    finish();
}

void Stage::finish() {
    // The destructor calls this again after a fixture's TearDown did; the second call must not
    // touch an engine that is already emptied.
    if (finished_) return;
    finished_ = true;
    // Has to come before the reset: the screenshot draws the running scene through the installed
    // backend.
    if (::testing::Test::HasFailure()) saveFailureScreenshot(*this);
    auto& director = engine::Director::getInstance();
    director.reset();
    // The director was given pointers into renderer_, which dies with the stage. They are cleared
    // after the reset, so the scene's exit still finds them set.
    director.setTextRasterizer(nullptr);
    director.setRenderBackend(nullptr);
    engine::FileUtils::getInstance().setSearchPaths({});
    engine::Log::setQuiet(false);
}

engine::Scene* Stage::run(engine::Scene* scene) {
    engine::Director::getInstance().runWithScene(scene);
    frame();
    return scene;
}

engine::Scene* Stage::scene() const {
    return engine::Director::getInstance().getRunningScene();
}

engine::Node* Stage::find(std::string_view path) const {
    engine::Scene* running = scene();
    return running ? findNode(running, path) : nullptr;
}

engine::Node* Stage::node(std::string_view path) const {
    engine::Node* found = find(path);
    if (!found) {
        // The failure is not fatal: the test runs on and gets null, so callers check the result.
        ADD_FAILURE() << "no node at \"" << path << "\"; the scene holds:\n"
                      << describeTree(scene());
    }
    return found;
}

Pixel Stage::screenPointOf(const engine::Node* node) const {
    const engine::Scene* running = node ? node->getScene() : nullptr;
    const engine::Camera* camera = running ? cameraDrawing(*running, *node) : nullptr;
    if (!camera) {
        ADD_FAILURE() << "no camera draws the node \"" << (node ? node->getName() : "(null)")
                      << "\"";
        return {};
    }
    const engine::Size size = node->getContentSize();
    const engine::Vec3 centre = node->getNodeToWorldTransform().transformPoint(
        engine::Vec3(size.width / 2, size.height / 2, 0));
    // The projection the frame is drawn with, the camera's own viewport
    // included, so the finger lands where the node is drawn.
    const engine::Vec2 pixel = engine::Director::getInstance().projectToPixels(*camera, centre);
    return {pixel.x, pixel.y};
}

// One scale serves both axes, and y is flipped. With a 1280 x 800 frame over 960 x 540 the scale
// is 800 / 540 = 1.4815, so design point (290, 200) lies 429.6 pixels right of the viewport's
// origin and 340 * 1.4815 = 503.7 below it.
Pixel Stage::pixelOf(engine::Vec2 design) const {
    const auto& director = engine::Director::getInstance();
    const engine::Rect viewport = director.getViewportInPixels();
    const float scale = viewport.size.width / director.getWinSize().width;
    return {viewport.origin.x + design.x * scale,
            viewport.origin.y + (director.getWinSize().height - design.y) * scale};
}

void Stage::touch(engine::TouchPhase phase, Pixel at, int touchId) {
    engine::PlatformInput::touch(phase, touchId, at.x, at.y);
}

void Stage::tapAt(Pixel at) {
    touch(engine::TouchPhase::Began, at);
    touch(engine::TouchPhase::Ended, at);
}

void Stage::tap(const engine::Node* node) {
    if (!node) {
        ADD_FAILURE() << "tap on a missing node";
        return;
    }
    const engine::Scene* running = node->getScene();
    if (!node->isVisibleInTree()) {
        ADD_FAILURE() << "tap on the hidden node \"" << node->getName() << "\"";
        return;
    }
    // Checked here although screenPointOf() checks it too: that one would return (0, 0), and a
    // touch would be sent there.
    if (!running || !cameraDrawing(*running, *node)) {
        ADD_FAILURE() << "tap on the node \"" << node->getName() << "\" that no camera draws";
        return;
    }
    tapAt(screenPointOf(node));
}

void Stage::tap(std::string_view path) {
    // node() has already reported a missing path, so nothing more is said here.
    if (engine::Node* found = node(path)) tap(found);
}

void Stage::drag(Pixel from, Pixel to, int moves, bool lift) {
    touch(engine::TouchPhase::Began, from);
    for (int i = 1; i <= moves; ++i) {
        frame();
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        // The last move uses `to` itself, so rounding cannot miss it. With no moves the loop is
        // skipped, and the touch ends at `to` without a frame.
        touch(engine::TouchPhase::Moved,
              i == moves ? to : Pixel{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    if (lift) touch(engine::TouchPhase::Ended, to);
}

void Stage::drag(const engine::Node* from, const engine::Node* to, int moves, bool lift) {
    if (!from || !to) {
        ADD_FAILURE() << "drag from or to a missing node";
        return;
    }
    // Both points are worked out before the first touch, so a node that follows the finger does
    // not shift the target.
    drag(screenPointOf(from), screenPointOf(to), moves, lift);
}

void Stage::pressBack() {
    engine::PlatformInput::key(engine::KeyCode::Back, true);
    engine::PlatformInput::key(engine::KeyCode::Back, false);
}

void Stage::typeText(const std::string& utf8) {
    engine::PlatformInput::text(utf8);
}

void Stage::advance(float seconds) {
    engine::Director::getInstance().advance(seconds);
}

void Stage::frame() {
    advance(engine::Director::kFrameStep);
}

bool Stage::advanceUntil(const std::function<bool()>& done, float limitSeconds) {
    // Rounded to the nearest whole frame: at 60 frames a second, 0.5 seconds gives 30.
    const auto frames = static_cast<long>(limitSeconds / engine::Director::kFrameStep + 0.5f);
    for (long i = 0; i < frames; ++i) {
        if (done()) return true;
        frame();
    }
    // Asked once more, so that a condition met in the very last frame counts. A limit of 0 only
    // asks.
    return done();
}

std::string Stage::takeLog() {
    return engine::Log::takeRecent();
}

bool Stage::saveScreenshot(const std::string& pngPath) const {
    // Drawn anew, so changes made since the last frame are in the picture.
    engine::Director::getInstance().drawScene();
    return renderer_->backend().saveScreenshot(pngPath);
}

}  // namespace testing_support
