#pragma once

#include <functional>

namespace engine {
class Button;
}  // namespace engine

namespace navigation {
class SceneFactory;
}  // namespace navigation

class TarnBaseLayer;

namespace economy_scenes {

// Registers the market (at the tab asked for) and the daily reward with the
// factory.
void register_economy_scenes(navigation::SceneFactory& factory);

// The statistics layer with the player's current counters; its back button
// reports to onClick.
TarnBaseLayer* make_statistics_screen(std::function<void(engine::Button*)> onClick);

}  // namespace economy_scenes
