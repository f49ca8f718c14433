#pragma once

#include <functional>

namespace engine {
class Button;
}  // namespace engine

class TarnBaseLayer;

// The scenes the menus lead to. Each change replaces the running scene at
// the end of the frame; false (and nothing changes) when the scene cannot be
// made.
namespace shell {

enum class Destination {
    MENU,
    MATCH,
    MARKET,
    DAILY_REWARD,
    SETTINGS,
    HELP,
};

bool go_to(Destination destination);

// The statistics layer laid over the menu; its close button goes to
// `onButton`. Null when the game has no statistics screen to show.
TarnBaseLayer* create_statistics_layer(std::function<void(engine::Button*)> onButton);

}  // namespace shell
