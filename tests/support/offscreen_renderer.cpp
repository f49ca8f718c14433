/*
 * Sets up SDL drawing into memory for a stage. The display comes first because the backend is
 * built on its renderer and surface, and teardown runs the other way round.
 */
#include "support/offscreen_renderer.h"

namespace testing_support {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height) {
    engine::sdl::DisplayOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    // The constructor is private, so make_unique can't reach it.
    std::unique_ptr<OffscreenRenderer> renderer(new OffscreenRenderer);
    renderer->display_ = engine::sdl::SdlDisplay::create(options);
    if (!renderer->display_) return nullptr;
    renderer->backend_ = std::make_unique<engine::sdl::SdlRenderBackend>(
        renderer->display_->renderer(), renderer->display_->offscreenSurface(), false);
    return renderer;
}

// The backend goes before the display whose renderer it draws with.
OffscreenRenderer::~OffscreenRenderer() {
    backend_.reset();
}

}  // namespace testing_support
