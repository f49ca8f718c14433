#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_text_rasterizer.h"
#include "support/stage_renderer.h"

namespace testing_support {

// The real renderer without a window: SDL's software renderer on a surface
// in memory and SDL_ttf text, so a stage's frames have pixels and can be
// saved as screenshots.
class OffscreenRenderer final : public StageRenderer {
  public:
    // Null (with the reason in the log) when SDL cannot make the surface.
    static std::unique_ptr<OffscreenRenderer> create(int width, int height);
    ~OffscreenRenderer() override;

    engine::sdl::SdlRenderBackend& backend() override { return *backend_; }
    engine::sdl::SdlTextRasterizer& text() override { return text_; }
    engine::sdl::SdlDisplay& display() { return *display_; }

  private:
    OffscreenRenderer() = default;

    std::unique_ptr<engine::sdl::SdlDisplay> display_;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend_;
    engine::sdl::SdlTextRasterizer text_;
};

}  // namespace testing_support
