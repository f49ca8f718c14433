#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/director.h"
#include "platform/engine/geometry.h"
#include "platform/engine/platform_input.h"
#include "support/stage.h"

namespace engine {
class Scene;
}

namespace engine_ui_test {

// A running 960 x 540 scene on a stage with the recording renderer, its
// data folder on the search path for pictures and description files, and
// touches given in design coordinates.
class UiTest : public ::testing::Test {
  protected:
    UiTest();
    void TearDown() override;

    // Writes a plain PNG of that size into the asset folder; returns its name.
    std::string picture(const std::string& name, int width, int height);
    // Writes a text asset into the asset folder; returns its name.
    std::string textFile(const std::string& name, const std::string& content);

    void touch(engine::TouchPhase phase, engine::Vec2 location, int id = 1);
    void tap(engine::Vec2 location);
    // Moves the finger in `steps` equal moves, one frame apart.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps, bool lift = true);
    void advance(float seconds);

  private:
    testing_support::Stage stage_;

  protected:
    engine::Scene* scene = nullptr;
    testing_support::RecordingBackend& backend;
};

}  // namespace engine_ui_test
