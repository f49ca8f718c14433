#pragma once

#include <string>
#include <vector>

namespace train {

// Writes the network whose every weight is the mean of that weight in the
// given FANN files, which must share one layout (the checkpoints of one
// run). Averaging the last checkpoints of a run smooths out the noise of
// its final learning steps. Returns "" on success, else why it failed.
std::string averageFannFiles(const std::vector<std::string>& inputs, const std::string& output);

}  // namespace train
