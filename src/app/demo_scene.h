#pragma once

namespace engine {
class Scene;
}

namespace app {

// The scene shown until the game's own screens take over start-up: it puts
// every kind of thing the game draws on screen at once (pictures, labels in
// English, Turkish and Arabic, a lit checker and die, a button with its click
// sound that rolls the die, the back key, a tumbling checker), so the desktop
// backend can be seen at work.
class DemoScene {
  public:
    static engine::Scene* createScene();
};

}  // namespace app
