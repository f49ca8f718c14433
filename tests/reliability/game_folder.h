#pragma once

#include <string>

#include "match/game_scene.h"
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

}  // namespace reliability
