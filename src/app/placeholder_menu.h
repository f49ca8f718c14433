#pragma once

namespace engine {
class Scene;
}

namespace app {

// Where "MENU" and forfeiting lead until the main menu exists: a plain
// screen whose "PLAY" button starts a fresh match.
class PlaceholderMenu {
  public:
    static engine::Scene* createScene();
};

}  // namespace app
