#pragma once

#include <array>

#include "rules/network_input_key.h"

// The network's 294 inputs of a position: for the user and then the rival,
// six units per point 0..23, the bar units and the borne-off unit; then the
// two side-to-move units.
inline constexpr int kNetworkInputCount = 294;
using NetworkInputs = std::array<float, kNetworkInputCount>;

void encodePosition(const NetworkInputKey& position, NetworkInputs& inputs);
