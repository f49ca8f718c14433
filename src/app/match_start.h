#pragma once

namespace engine {
class Scene;
}

namespace app {

// Start-up of the game until its menus exist: the reminder notifications,
// the sounds and their music track, the scene links of the match, and the
// first scene, which is the match itself: a saved match resumed, or a fresh
// one from the stored match settings.
engine::Scene* startGame();

// The round table, the end screen and the menu the match opens.
void installMatchLinks();

}  // namespace app
