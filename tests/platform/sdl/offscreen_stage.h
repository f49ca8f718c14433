#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "support/offscreen_renderer.h"
#include "support/stage.h"

namespace sdl_testing {

// A unit square in the x-y plane facing +z, centred on the origin.
inline constexpr const char* kSquareObj =
    "v -0.5 -0.5 0\nv 0.5 -0.5 0\nv 0.5 0.5 0\nv -0.5 0.5 0\n"
    "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
    "vn 0 0 1\n"
    "f 1/1/1 2/2/1 3/3/1\nf 1/1/1 3/3/1 4/4/1\n";

// A stage on the offscreen renderer whose design area is the output, with
// "square.obj" in its folder and a scene under an orthographic camera of
// flag 2, as the game's screens have. The scene runs once the test has
// added to it (run()).
class OffscreenStageTest : public ::testing::Test {
  protected:
    void startStage(int width, int height) {
        auto renderer = testing_support::OffscreenRenderer::create(width, height);
        ASSERT_TRUE(renderer);
        renderer_ = renderer.get();
        testing_support::StageOptions options;
        options.designWidth = static_cast<float>(width);
        options.designHeight = static_cast<float>(height);
        stage_.emplace(std::move(renderer), options);
        { std::ofstream(file("square.obj")) << kSquareObj; }
        scene_ = engine::Scene::create();
        auto* camera = engine::Camera::createOrthographic(static_cast<float>(width),
                                                          static_cast<float>(height), 1, 1000);
        camera->setCameraFlag(engine::CameraFlag::USER1);
        camera->setPosition3D(engine::Vec3(0, 0, 300));
        scene_->addChild(camera);
    }
    void TearDown() override { stage_.reset(); }

    std::string file(const std::string& name) const { return stage_->dataDir() + name; }

    std::optional<testing_support::Stage> stage_;
    testing_support::OffscreenRenderer* renderer_ = nullptr;
    engine::Scene* scene_ = nullptr;
};

}  // namespace sdl_testing
