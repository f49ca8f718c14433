#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "shell/click_counter.h"
#include "shell/stand_ins.h"
#include "support/fake_text_rasterizer.h"
#include "support/recording_backend.h"
#include "support/temp_dir.h"

namespace engine {
class Button;
class Node;
class Scene;
}  // namespace engine

namespace info_bar {
class SwitchButton;
}  // namespace info_bar

namespace shell_test {

// The game's screens on the built asset tree, headless: a 960 x 540 frame
// with the 1x art, a recording renderer that knows the pictures' sizes,
// monospaced text, no sound device, English texts and a fresh data folder;
// the scene factory knows the shell's scenes and a stand-in for the match.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the scene (or swaps it in) and lets one frame pass.
    void show(engine::Scene* scene);
    engine::Scene* running() const;
    void advance(float seconds);

    // The first node of that name (tag) below the root, depth first.
    static engine::Node* find(const engine::Node* root, const std::string& name);
    static engine::Button* findButton(const engine::Node* root, int tag);
    engine::Node* find(const std::string& name) const { return find(running(), name); }
    engine::Button* findButton(int tag) const { return findButton(running(), tag); }

    // The node's centre in design coordinates, where a finger touches it.
    static engine::Vec2 centreOf(const engine::Node* node);
    void tap(engine::Vec2 location);
    void tap(const engine::Node* node) { tap(centreOf(node)); }
    // A finger moved in `steps` moves a frame apart, then lifted.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps);
    void pressBack();

    template <class Kind>
    static std::vector<Kind*> all(const engine::Node* root) {
        return shell_test::all<Kind>(root);
    }
    // Taps the middle of a switch's track, which flips it.
    void flip(const info_bar::SwitchButton* control);

    // The whole node lies inside the visible design area.
    static bool onScreen(const engine::Node* node);
    static engine::Rect worldBox(const engine::Node* node);

    StandIns standIns;
    // Every click the screens play.
    ClickCounter sound;

    testing_support::TempWritableDir dataDir;
    testing_support::RecordingBackend backend;
    testing_support::FakeTextRasterizer text;
};

}  // namespace shell_test
