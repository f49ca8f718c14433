#pragma once

#include <string>

namespace app {

// The folder for the player's documents when none is given:
// $XDG_DATA_HOME/backgammon/ when that variable holds an absolute path,
// else ~/.local/share/backgammon/. Ends with '/'; empty when there is no
// home folder either.
std::string defaultDataDir();

// The folder holding res/ and fonts/, found from the executable's own folder
// (symbolic links followed): the built tree (build/bin/../), else the
// installed share folder (bin/../share/backgammon/), wherever the installed
// tree was put. Ends with '/'; empty when neither has the assets.
std::string findAssetRoot();

}  // namespace app
