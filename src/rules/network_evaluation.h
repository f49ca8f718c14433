#pragma once

#include <array>

#include "rules/ai_agent.h"

// The 294 network inputs of the agent's position with `sideToMove` on roll,
// written into `inputs`. An agent without a position encodes an empty table.
void encodePosition(const AIAgent& agent, int sideToMove,
                    std::array<fann_type, AIAgent::kFeatureCount>& inputs);

// The value, for `mover`, of the agent's current position just after `mover`
// has moved (the other side is on roll): the network's first output read for
// the rival, or the built-in evaluation when no network is loaded. 0..1 for
// the shipped network.
float positionValueAfterMove(AIAgent& agent, int mover);
