#pragma once

#include <memory>

#include "support/fake_text_rasterizer.h"
#include "support/recording_backend.h"

namespace testing_support {

// What a stage draws with: a render backend and a text rasteriser that live
// as long as the stage.
class StageRenderer {
  public:
    virtual ~StageRenderer() = default;
    virtual engine::RenderBackend& backend() = 0;
    virtual engine::TextRasterizer& text() = 0;
};

// No pixels: draw calls are recorded and text is monospaced, so scenes run
// fast and every frame can be inspected call by call.
class RecordingRenderer final : public StageRenderer {
  public:
    RecordingRenderer(int width, int height) {
        backend_.outputWidth = width;
        backend_.outputHeight = height;
    }
    RecordingBackend& backend() override { return backend_; }
    FakeTextRasterizer& text() override { return text_; }

  private:
    RecordingBackend backend_;
    FakeTextRasterizer text_;
};

inline std::unique_ptr<RecordingRenderer> recordingRenderer(int width = 960, int height = 540) {
    return std::make_unique<RecordingRenderer>(width, height);
}

}  // namespace testing_support
