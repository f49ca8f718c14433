#pragma once

#include <floatfann.h>
// The wrapper needs the floating-point C API declared first.
#include <fann_cpp.h>

#include <string>
#include <string_view>

// Checks the text of a FANN floating-point network file before FANN's own
// loader sees it. That loader trusts its input: layer sizes decide how much
// it allocates and connection numbers index its neuron array unchecked, so a
// damaged or hostile file could exhaust memory or corrupt it. Returns "" for
// a well-formed file, else a short reason fit for the log.
std::string networkFileProblem(std::string_view text);

// Loads the network file at `path` into `network` once the text has passed
// networkFileProblem and FANN reports 294 inputs and at least one output.
// On any failure the handle is left empty and the reason is logged.
bool loadCheckedNetwork(FANN::neural_net& network, const std::string& path);
