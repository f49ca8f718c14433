/*
 * Runs the frame loop and the scenes, converts between design units and output pixels, and draws.
 * A step advances actions, then timers, then swaps in a waiting scene. When a redraw is due, each
 * camera's draw commands go into a queue of their own, and the queues are submitted either whole
 * or only for the parts that changed since the bounds remembered from the last drawing. The
 * autorelease pool is drained after stepping and drawing, so objects nobody kept last until then.
 */
#include "platform/engine/director.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/action_manager.h"
#include "platform/engine/backends.h"
#include "platform/engine/camera.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/label_cache.h"
#include "platform/engine/mesh.h"
#include "platform/engine/redraw.h"
#include "platform/engine/redraw_area.h"
#include "platform/engine/render_backend.h"
#include "platform/engine/render_queue.h"
#include "platform/engine/scene.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/stage.h"
#include "platform/engine/text_input.h"
#include "platform/engine/texture_cache.h"
#include "platform/services/log.h"

namespace engine {

namespace {

// Beyond this share of the output, or this many separate parts, one whole
// frame costs less than drawing the parts one after another.
constexpr double kMostOfTheOutput = 0.5;
constexpr std::size_t kMostParts = 12;

// Output pixels per design unit: the larger ratio fills the output, the
// smaller shows all of the design area.
float scaleFor(ResolutionPolicy policy, Size output, Size design) {
    // With an output of 1920 x 1200 and a design of 960 x 540, across is 2 and down about 2.22:
    // SHOW_ALL takes 2, NO_BORDER 2.22.
    const float across = output.width / design.width, down = output.height / design.height;
    return policy == ResolutionPolicy::SHOW_ALL ? std::min(across, down) : std::max(across, down);
}

}  // namespace

Director& Director::getInstance() {
    // Never destroyed: nodes freed during exit still ask for the design size.
    static auto* director = new Director();
    return *director;
}

void Director::setRenderBackend(RenderBackend* backend) {
    Backends::setRender(backend);
    requestRedraw();
}

RenderBackend* Director::getRenderBackend() const {
    return Backends::render();
}

void Director::setTextRasterizer(TextRasterizer* rasterizer) {
    Backends::setText(rasterizer);
    // Labels cached so far belong to the previous rasteriser.
    LabelCache::getInstance().clear();
}

EventDispatcher& Director::getEventDispatcher() const {
    return EventDispatcher::getInstance();
}
Scheduler& Director::getScheduler() const {
    return Scheduler::getInstance();
}
ActionManager& Director::getActionManager() const {
    return ActionManager::getInstance();
}

// --- screen -------------------------------------------------------------------

void Director::setFrameSize(float width, float height) {
    // A zero frame would make the scale zero, and getVisibleSize divides by it. Written as
    // negations, the tests turn away NaN as well.
    if (!(width > 0) || !(height > 0)) {
        log("frame size %.0f x %.0f ignored", static_cast<double>(width),
            static_cast<double>(height));
        return;
    }
    frameSize_ = Size(width, height);
    requestRedraw();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0) || !(height > 0)) {
        log("design resolution %.0f x %.0f ignored", static_cast<double>(width),
            static_cast<double>(height));
        return;
    }
    stage::setDesignSize(Size(width, height));
    policy_ = policy;
    requestRedraw();
}

Size Director::getWinSize() const {
    return stage::designSize();
}

float Director::getDesignScale() const {
    return scaleFor(policy_, frameSize_, getWinSize());
}

Size Director::getVisibleSize() const {
    const Size design = getWinSize();
    const float scale = getDesignScale();
    // A 1920 x 1200 frame under NO_BORDER has scale 2.22, so 864 of 960 design units fit across
    // and all 540 down; getVisibleOrigin then gives (48, 0).
    return {std::min(design.width, frameSize_.width / scale),
            std::min(design.height, frameSize_.height / scale)};
}

Vec2 Director::getVisibleOrigin() const {
    const Size design = getWinSize();
    const Size visible = getVisibleSize();
    return {(design.width - visible.width) / 2, (design.height - visible.height) / 2};
}

Rect Director::getViewportInPixels() const {
    const Size design = getWinSize();
    float outputWidth = frameSize_.width, outputHeight = frameSize_.height;
    if (RenderBackend* backend = Backends::render()) {
        int w = 0, h = 0;
        backend->outputSize(w, h);
        // The backend's own size wins over the frame size, but only when both sides are positive.
        if (w > 0 && h > 0) {
            outputWidth = static_cast<float>(w);
            outputHeight = static_cast<float>(h);
        }
    }
    const float scale = scaleFor(policy_, {outputWidth, outputHeight}, design);
    const float width = design.width * scale, height = design.height * scale;
    // For 1920 x 1200 output and a 960 x 540 design, SHOW_ALL gives 1920 x 1080 at y 60, leaving
    // bands; NO_BORDER gives about 2133 x 1200 at x -107, cropped at both sides.
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

Rect Director::getViewportInPixels(const Camera& camera) const {
    const Rect viewport = getViewportInPixels();
    Rect part;
    return camera.viewportInDesign(part) ? designToPixels(part, viewport) : viewport;
}

Vec2 Director::projectToPixels(const Camera& camera, Vec3 world) const {
    static const std::vector<DirectionalLight*> kNoLights;
    // This queue is built just for its projection. No node is visited, so it needs no lights.
    return RenderQueue(camera, getViewportInPixels(camera), kNoLights).projectToPixels(world);
}

Vec2 Director::convertToDesign(float pixelX, float pixelY) const {
    const Size design = getWinSize();
    const Rect viewport = getViewportInPixels();
    const float scale = viewport.size.width / design.width;
    // With a viewport of 1920 x 1080 at y 60 and scale 2, pixel (960, 60) becomes (480, 540), the
    // middle of the design's top edge.
    return {(pixelX - viewport.origin.x) / scale,
            design.height - (pixelY - viewport.origin.y) / scale};
}

Rect Director::designToPixels(const Rect& part, const Rect& viewport) const {
    const Size design = getWinSize();
    const float scale = viewport.size.width / design.width;
    // Design y runs up, pixel y down.
    return {viewport.origin.x + part.origin.x * scale,
            viewport.origin.y + (design.height - part.origin.y - part.size.height) * scale,
            part.size.width * scale, part.size.height * scale};
}

void Director::setContentScaleFactor(float factor) {
    if (!(factor > 0) || !std::isfinite(factor)) {
        log("content scale factor %f ignored", static_cast<double>(factor));
        return;
    }
    // Setting the same factor again must not throw away the cached labels.
    if (factor == contentScale_) return;
    contentScale_ = factor;
    LabelCache::getInstance().clear();
    requestRedraw();
}

// --- scenes ---------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("runWithScene: no scene");
        return;
    }
    // The two scene calls hand over to each other, but each does so only in the case the other
    // handles itself, so they cannot loop.
    if (running_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    // Set before onEnter, so that nodes asking for the running scene while they enter get this
    // one.
    stage::setRunningScene(scene);
    scene->onEnter();
    requestRedraw();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("replaceScene: no scene");
        return;
    }
    if (!running_) {
        runWithScene(scene);
        return;
    }
    if (scene == running_.get()) {
        log("replaceScene: that scene is already running");
        return;
    }
    // A later request in the same frame replaces an earlier one, whose scene then never enters.
    next_ = scene;
}

void Director::swapScene() {
    if (!next_) return;
    // This reference keeps the old scene alive through onExit and cleanup, after running_ has
    // moved on to the new one.
    RefPtr<Scene> old = running_;
    running_ = next_;
    stage::setRunningScene(running_.get());
    next_ = RefPtr<Scene>();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    // The old scene has to be let go before unused pictures are sought, or its nodes would still
    // count as users. The new scene already exists, so pictures its nodes hold are kept.
    old = RefPtr<Scene>();
    releaseUnusedPictures();
    running_->onEnter();
    requestRedraw();
}

void Director::releaseUnusedPictures() {
    // Frames go before textures, since a cached frame that holds a texture would keep it in use.
    SpriteFrameCache::getInstance().removeUnusedFileFrames();
    TextureCache::getInstance().removeUnusedTextures();
}

// --- frame loop --------------------------------------------------------------------

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
    requestRedraw();
}

void Director::stepFrame(float dt) {
    totalTime_ += dt;
    ++frames_;
    ActionManager::getInstance().update(dt);
    Scheduler::getInstance().update(dt);
    // Comes last, so a replacement asked for by an action or timer of this step takes over within
    // the same step.
    swapScene();
}

void Director::mainLoop(float dt) {
    if (animating_) {
        // A negative, NaN or infinite dt counts as 0, so the total time never runs backwards or
        // turns into NaN; the frame itself still counts.
        stepFrame(std::isfinite(dt) ? std::max(0.0f, dt) : 0.0f);
        if (Backends::render() && needsRedraw()) drawChanges();
    }
    // Also runs while animation is stopped, so that autoreleased objects do not pile up in the
    // background.
    AutoreleasePool::drain();
}

void Director::advance(float seconds) {
    // A started frame counts as a full one: 0.06 s is 3.6 steps and gives 4 frames. The small
    // subtraction keeps rounding from adding a frame, as when 0.05 s comes out just above 3 steps.
    const long frames = std::lround(std::ceil(std::max(0.0f, seconds) / kFrameStep - 1e-3f));
    for (long i = 0; i < frames; ++i) {
        if (animating_) stepFrame(kFrameStep);
        AutoreleasePool::drain();
    }
    if (animating_ && Backends::render() && needsRedraw()) drawChanges();
    AutoreleasePool::drain();
}

bool Director::needsRedraw() const {
    // A waiting scene counts as a change, so secondsUntilNextFrame returns 0 and the loop does not
    // sleep through a swap asked for between frames.
    return isRedrawRequested() || next_;
}

double Director::secondsUntilNextFrame() const {
    if (!animating_) return -1;
    if (needsRedraw()) return 0;
    const double action = ActionManager::getInstance().secondsUntilNextStep();
    const double timer = Scheduler::getInstance().secondsUntilNextTimer();
    // A negative value means nothing is due, so max picks the side that has something: -1 and 2.5
    // give 2.5, while -1 and -1 stay negative.
    if (action < 0 || timer < 0) return std::max(action, timer);
    return std::min(action, timer);
}

std::vector<std::unique_ptr<RenderQueue>> Director::collectPasses() const {
    std::vector<std::unique_ptr<RenderQueue>> passes;
    if (!running_) return passes;
    for (Camera* camera : running_->getCameras()) {
        Rect part;
        // Under bands nothing may draw outside the design area.
        const bool clipped =
            camera->viewportInDesign(part) || policy_ == ResolutionPolicy::SHOW_ALL;
        passes.push_back(std::make_unique<RenderQueue>(*camera, getViewportInPixels(*camera),
                                                       running_->getLights(), clipped));
        running_->visit(*passes.back(), Mat4::identity());
    }
    int width = 0, height = 0;
    if (RenderBackend* backend = Backends::render()) backend->outputSize(width, height);
    // Waits until visit has filled the queues. Without a backend both sizes are 0.
    for (const auto& pass : passes) pass->hideCovered(width, height);
    return passes;
}

void Director::presentWhole(RenderBackend& backend,
                            const std::vector<std::unique_ptr<RenderQueue>>& passes) {
    backend.beginFrame(clearColor_);
    for (const auto& pass : passes) pass->submit(backend);
    backend.setClip(nullptr);
    backend.endFrame();
}

void Director::drawScene() {
    RenderBackend* backend = Backends::render();
    if (!backend) return;
    clearRedrawRequest();
    const auto passes = collectPasses();
    DrawnBounds drawn;
    for (const auto& pass : passes) pass->addBoundsTo(drawn);
    // The next drawChanges needs these bounds to know where changed nodes were, so a whole drawing
    // has to record them too.
    rememberDrawn(std::move(drawn));
    presentWhole(*backend, passes);
}

void Director::drawChanges() {
    RenderBackend* backend = Backends::render();
    if (!backend) return;
    if (isWholeRedrawRequested()) {
        drawScene();
        return;
    }
    const auto passes = collectPasses();
    DrawnBounds drawn;
    for (const auto& pass : passes) pass->addBoundsTo(drawn);
    int width = 0, height = 0;
    backend->outputSize(width, height);
    // Compares the new bounds with the remembered ones, so the request is cleared and the record
    // replaced only afterwards; done earlier, the places that nodes have left would be lost.
    const RedrawArea area = areaToRedraw(drawn, width, height);
    clearRedrawRequest();
    rememberDrawn(std::move(drawn));
    // Nodes that changed where nothing of them shows leave the picture as it is.
    if (area.empty()) return;
    // On a 1920 x 1200 output, parts covering more than 1152000 pixels, or 13 parts of any size,
    // lead to a whole frame.
    const bool partsWorthIt =
        area.rects().size() <= kMostParts &&
        static_cast<double>(area.pixelCount()) <=
            kMostOfTheOutput * static_cast<double>(width) * static_cast<double>(height);
    // The backend is asked only when parts are worth it, so no partial frame has been opened when
    // presentWhole begins its own. A refusal also ends in a whole frame.
    if (!partsWorthIt || !backend->beginPartialFrame(clearColor_)) {
        presentWhole(*backend, passes);
        return;
    }
    // A backend that accepts all parts together gets each pass once with the full list. Otherwise
    // every part runs through all passes in turn, which keeps the cameras' drawing order within
    // it.
    if (backend->beginParts(area.rects())) {
        for (const auto& pass : passes) pass->submit(*backend, area.rects());
    } else {
        for (const PixelRect& part : area.rects()) {
            backend->beginPart(part);
            for (const auto& pass : passes) pass->submit(*backend, &part);
        }
    }
    backend->setClip(nullptr);
    backend->endFrame();
}

// Backends, frame and design size, policy, content scale and clear colour survive a reset.
void Director::reset() {
    RefPtr<Scene> old = running_;
    running_ = RefPtr<Scene>();
    stage::setRunningScene(nullptr);
    // A scene still waiting is dropped without ever having entered.
    next_ = RefPtr<Scene>();
    if (old && old->isRunning()) old->onExit();
    if (old) old->cleanup();
    old = RefPtr<Scene>();
    ActionManager::getInstance().removeAllActions();
    Scheduler::getInstance().unscheduleAll();
    EventDispatcher::getInstance().removeAllEventListeners();
    TextInput::attach(nullptr);
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    MeshCache::getInstance().clear();
    LabelCache::getInstance().clear();
    // Follows the releases above, so autoreleased objects that were held only by the scene or the
    // caches go as well.
    AutoreleasePool::drain();
    animating_ = true;
    totalTime_ = 0;
    frames_ = 0;
    // The remembered bounds describe a scene that is gone.
    rememberDrawn({});
    requestRedraw();
}

}  // namespace engine
