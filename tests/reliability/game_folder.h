#pragma once

#include <string>

#include "app/demo_player.h"
#include "app/game_start.h"
#include "match/game_scene.h"
#include "model/user_info.h"
#include "platform/engine/scene.h"
#include "platform/services/file_utils.h"
#include "support/stage.h"

namespace reliability {

// A document's full path in the writable directory.
inline std::string pathOf(const std::string& name) {
    return engine::FileUtils::getInstance().getWritablePath() + name;
}

// The match on screen, or null.
inline GameScene* runningMatch(const testing_support::Stage& stage) {
    engine::Scene* scene = stage.scene();
    return scene ? dynamic_cast<GameScene*>(scene->getChildByName("gameScene")) : nullptr;
}

inline bool menuShown(const testing_support::Stage& stage) {
    return stage.find("menuScene") != nullptr;
}

// A player with plenty of credits, through the real start-up to the menu.
inline bool startOnTheMenu(testing_support::Stage& stage) {
    model::user_info player;
    player.credits = 25000;
    player.save();
    return app::startGame() && stage.advanceUntil([&] { return menuShown(stage); }, 15.0f);
}

// From the menu into a match, the way the demo's player gets there.
inline bool openMatchFromTheMenu(testing_support::Stage& stage) {
    app::DemoPlayer demo(0.5f, 0, nullptr);
    demo.start();
    return stage.advanceUntil([&] { return runningMatch(stage) != nullptr; }, 15.0f);
}

// Leaves the match by the back key and the exit popup's confirmation.
inline bool leaveMatchForTheMenu(testing_support::Stage& stage) {
    stage.pressBack();
    stage.advance(0.2f);
    stage.tap("gameScene/exitPopup/#24");
    return stage.advanceUntil([&] { return menuShown(stage); }, 15.0f);
}

}  // namespace reliability
