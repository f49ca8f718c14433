#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/backends.h"
#include "platform/engine/director.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "support/fake_text_rasterizer.h"
#include "support/recording_backend.h"
#include "support/temp_dir.h"

namespace engine_testing {

using testing_support::DrawCall;
using testing_support::FakeTextRasterizer;
using testing_support::RecordedTexture;
using testing_support::RecordingBackend;

// A fresh engine per test: 960 x 540 design and frame, content scale 1, no
// backends, quiet log, a temporary folder as resource root.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a PNG of the given size into the resource folder.
    void writeImage(const std::string& name, int width, int height);
    void writeFile(const std::string& name, const std::string& content);
    // A scene run by the director with an orthographic camera of flag 2 at
    // (0, 0, 300) seeing the design area, as the game's screens have.
    engine::Scene* runSceneWithOrthoCamera();

    testing_support::TempWritableDir dir_;
};

// A plain node in a running scene, for what runs on nodes over time.
class RunningNodeTest : public EngineTest {
  protected:
    void SetUp() override;

    engine::Scene* scene_ = nullptr;
    engine::Node* node_ = nullptr;
};

}  // namespace engine_testing
