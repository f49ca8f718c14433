/*
 * Recomputes the design resolution from the running scene's size and the window's frame, then
 * gives the scene's orthographic cameras the same area. Sizes that can't be used leave the
 * resolution untouched.
 */
#include "shell/frame_fit.h"

#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "shell/startup_layout.h"

namespace shell {

namespace {

// The near and far planes of every orthographic camera of the screens.
constexpr float kCameraNear = 1;
constexpr float kCameraFar = 1000;

// Rules out NaN, infinity and zero, any of which would spoil the aspect divisions below.
bool usable(const engine::Size& size) {
    return std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 &&
           size.height > 0;
}

}  // namespace

engine::Size design_containing(const engine::Size& layout, const engine::Size& frame) {
    if (!usable(layout) || !usable(frame)) return layout;
    const float frameAspect = frame.width / frame.height;
    // For a 1000 x 500 layout, a 1500 x 500 frame (aspect 3 against 2) gives 1500 x 500, and a
    // square frame gives 1000 x 1000.
    if (frameAspect > layout.width / layout.height) {
        return {layout.height * frameAspect, layout.height};
    }
    return {layout.width, layout.width / frameAspect};
}

void fit_running_scene_to_frame() {
    auto& director = engine::Director::getInstance();
    engine::Scene* scene = director.getRunningScene();
    // The scene's own size is the base, and it isn't changed here, so repeated resizes don't add
    // up.
    const engine::Size layout = scene ? scene->getContentSize() : director.getWinSize();
    const bool bands = letterboxed(director.getFrameSize());
    const engine::Size design = bands ? layout : design_containing(layout, director.getFrameSize());
    if (!usable(design)) return;
    director.setDesignResolutionSize(
        design.width, design.height,
        bands ? engine::ResolutionPolicy::SHOW_ALL : engine::ResolutionPolicy::NO_BORDER);
    if (!scene) return;
    for (engine::Camera* camera : scene->getCameras()) {
        if (camera->getType() == engine::Camera::Type::ORTHOGRAPHIC) {
            camera->initOrthographic(design.width, design.height, kCameraNear, kCameraFar);
        }
    }
}

}  // namespace shell
