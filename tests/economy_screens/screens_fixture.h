#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "shell/click_counter.h"
#include "support/game_stage.h"

namespace economy_screens_test {

// The economy's screens on a stage set up as the desktop program: English
// texts, a clock the test moves, the economy's scenes in the factory with a
// plain scene named "menu" in place of the main menu, and the shell's
// no-money notice linked in.
class ScreensTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A profile at that level with that many credits.
    static void player(int level, std::uint32_t credits);
    // The wall clock and the stage's clock moved on together.
    void wait(float seconds);

    // Every node of that kind below the root, depth first.
    template <class Kind>
    static std::vector<Kind*> all(const engine::Node* root) {
        std::vector<Kind*> found;
        collect(root, found);
        return found;
    }
    // The node at the path below the running scene as the kind it must be;
    // the test stops (the harness reports the throw) when it is not there.
    template <class Kind>
    Kind& the(std::string_view path) const {
        auto* found = dynamic_cast<Kind*>(stage.find(path));
        if (!found) throw std::runtime_error("no such node: " + std::string(path));
        return *found;
    }
    // The first label below root showing the text; null when none does.
    static engine::Label* labelShowing(const engine::Node* root, const std::string& text);
    // Whether the running scene is the menu's stand-in.
    bool atMenu() const;
    // The lines the companion recorded for the method, e.g. "logItemPurchase".
    std::vector<std::string> analytics(const std::string& method) const;

    testing_support::GameStage stage{testing_support::recordingRenderer()};
    shell_test::ClickCounter audio;
    std::uint32_t now = 1'800'000'000;

  private:
    template <class Kind>
    static void collect(const engine::Node* node, std::vector<Kind*>& found) {
        if (!node) return;
        for (engine::Node* child : node->getChildren()) {
            if (auto* match = dynamic_cast<Kind*>(child)) found.push_back(match);
            collect(child, found);
        }
    }
};

}  // namespace economy_screens_test
