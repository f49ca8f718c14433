#pragma once

#include <memory>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"
#include "platform/engine/render_queue.h"

namespace engine {

class EventDispatcher;
class RenderBackend;
class Scene;
class Scheduler;
class ActionManager;
class Camera;
class TextRasterizer;

enum class ResolutionPolicy {
    // One uniform scale that fills the frame; what overflows is cropped.
    NO_BORDER,
    // One uniform scale that shows the whole design area; bands of the clear
    // colour fill the rest of the frame (a landscape game on an upright
    // screen).
    SHOW_ALL,
};

// Runs the frame loop: advances actions and schedules, swaps scenes at the
// end of a frame, draws through the installed backend and frees what the
// frame created and nobody kept.
//
// Real time: the desktop loop calls mainLoop(dt) and presents only when
// needsRedraw(); between frames it may sleep secondsUntilNextFrame(). Tests
// call advance(seconds), a virtual clock stepping in fixed frames.
class Director {
  public:
    static constexpr float kFrameStep = 1.0f / 60.0f;

    static Director& getInstance();

    // --- backends --------------------------------------------------------
    // Install the renderer before any picture is loaded: textures loaded
    // without one only know their size and are kept by the texture cache.
    void setRenderBackend(RenderBackend* backend);
    RenderBackend* getRenderBackend() const;
    void setTextRasterizer(TextRasterizer* rasterizer);

    // --- screen ----------------------------------------------------------
    // The output in device pixels.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size.
    Size getWinSize() const;
    // The part of the design area that is on screen, and where it starts.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Device pixels per design unit under the policy.
    float getDesignScale() const;
    // The design area in output pixels (origin top left); may reach beyond
    // the output when cropped.
    Rect getViewportInPixels() const;
    // Where `camera` draws in output pixels: its own viewport when it has
    // one, else the whole design area.
    Rect getViewportInPixels(const Camera& camera) const;
    // The output pixel (origin top left) at which `camera` draws a point of
    // world space, through the projection the frame is drawn with.
    Vec2 projectToPixels(const Camera& camera, Vec3 world) const;
    // Output pixels (origin top left) to design coordinates (y up).
    Vec2 convertToDesign(float pixelX, float pixelY) const;
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return contentScale_; }
    void setClearColor(Color4B color) { clearColor_ = color; }

    // --- scenes ----------------------------------------------------------
    // The first scene starts at once; a replacement takes over at the end of
    // the current frame, so the scene that asked for it finishes its frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }

    // --- frame loop ------------------------------------------------------
    // Background: nothing advances until startAnimation.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // One frame of dt seconds: actions, schedules, scene swap, drawing (when
    // needed and a backend is installed), autorelease.
    void mainLoop(float dt);
    // The virtual clock: frames of kFrameStep until `seconds` have passed,
    // then one drawing of the result.
    void advance(float seconds);
    double getTotalTime() const { return totalTime_; }
    unsigned long getFrameCount() const { return frames_; }

    // Whether the picture changed since it was last drawn: every change of a
    // node asks for a frame, so a screen that only waits (a countdown between
    // its ticks) is not drawn again. When the changes are nodes of the scene
    // (moved, turned, shown, hidden, faded...), the frame draws again only
    // where they were and are, over the kept last picture, if the backend
    // kept it.
    bool needsRedraw() const;
    // How long the loop may sleep before something is due: 0 while actions
    // run that change something every frame (they are drawn only when they
    // do), else the next step of a stepped action or the next schedule's
    // time, whichever comes first, or a negative value when only input can
    // change anything.
    double secondsUntilNextFrame() const;
    // Draws the whole running scene now (also used for screenshots).
    void drawScene();

    // Back to a fresh state: scenes released, actions, schedules, listeners
    // and caches emptied, autorelease pool drained (tests).
    void reset();

    EventDispatcher& getEventDispatcher() const;
    Scheduler& getScheduler() const;
    ActionManager& getActionManager() const;

  private:
    Director() = default;
    // Actions, schedules and a pending scene swap for one frame of dt seconds.
    void stepFrame(float dt);
    void swapScene();
    // Draws what changed since the last frame: the whole scene, or only the
    // parts where changed nodes were and are.
    void drawChanges();
    // The running scene's draw commands, one queue per camera.
    std::vector<std::unique_ptr<RenderQueue>> collectPasses() const;
    // Draws the passes over a cleared output and presents them.
    void presentWhole(RenderBackend& backend,
                      const std::vector<std::unique_ptr<RenderQueue>>& passes);
    // The pictures of a screen just left that no running scene draws from.
    void releaseUnusedPictures();
    // A rectangle of the design area in output pixels, given where the whole
    // area lies.
    Rect designToPixels(const Rect& part, const Rect& viewport) const;

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    Size frameSize_{960, 540};
    ResolutionPolicy policy_ = ResolutionPolicy::NO_BORDER;
    float contentScale_ = 1;
    Color4B clearColor_{0, 0, 0, 255};
    bool animating_ = true;
    double totalTime_ = 0;
    unsigned long frames_ = 0;
};

}  // namespace engine
