#pragma once

#include "rules/ai_agent.h"

// The first output of a fully connected layered network for the position
// encoding `inputs` (AIAgent::kFeatureCount values), computed from the
// network's own weights like FANN's run but skipping the inputs that are
// zero: a position sets about a tenth of them, so the first layer, nearly
// all of the work, costs a tenth. Equal to FANN's result up to the rounding
// of the sums' order. Returns false, leaving `output` alone, for a network
// of another kind (shortcut or partial connections, activation functions
// other than linear and sigmoid) or none; FANN's run then applies.
bool runSkippingZeroInputs(FANN::neural_net& network, const fann_type* inputs, fann_type& output);
