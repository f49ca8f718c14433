#pragma once

#include <array>
#include <cstddef>

#include "navigation/maker.h"

namespace engine {
class Scene;
}

namespace navigation {

// The scenes one screen opens in place of itself. REVIEW's page is the
// recorded match reviewed, 0 the most recent one.
enum class Destination { MENU, MATCH, MARKET, DAILY_REWARD, SETTINGS, HELP, REVIEW };
inline constexpr std::size_t kDestinationCount = 7;

// "MENU", "MATCH", ... as the log names them.
const char* destinationName(Destination destination);

// Builds the scenes the screens of match/, economy/ and shell/ open, so that
// none of them links another: a screen asks for a destination, the app
// registers a maker for every destination at start-up.
class SceneFactory {
  public:
    // `page` is the market's tab, the help page or the match reviewed, 0 for
    // the others.
    using SceneMaker = Maker<engine::Scene*(int page)>::Function;

    static SceneFactory& getInstance();

    // Replaces the maker registered before for the destination.
    void registerScene(Destination destination, SceneMaker make);
    bool isRegistered(Destination destination) const;
    // Forgets every maker.
    void clear();

    // A new scene for the destination; null, with a log line naming it,
    // when nothing is registered for it or its maker fails.
    engine::Scene* create(Destination destination, int page = 0) const;
    // The running scene replaced by a new one for the destination at the end
    // of the frame; false, and the running scene stays, when none is made.
    bool replaceScene(Destination destination, int page = 0) const;

  private:
    SceneFactory();
    static std::size_t indexOf(Destination destination);

    std::array<Maker<engine::Scene*(int)>, kDestinationCount> makers_;
};

}  // namespace navigation
