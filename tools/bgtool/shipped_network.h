#pragma once

#include <string>

namespace bgtool {

// The network the game ships, as its asset is named.
inline constexpr const char* kShippedNetwork = "anns/ann-85863061.net";

// Where the shipped network is: the built asset tree beside the executable
// (<build>/res/anns/ann-85863061.net) when the assets were built, the
// installed one (bin/../share/backgammon/res/anns/...), else
// assets/anns/ann-85863061.net in the nearest folder above the executable
// that has one (a build folder inside the source tree); "" when none is.
std::string shippedNetworkPath();

}  // namespace bgtool
