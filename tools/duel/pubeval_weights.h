#pragma once

namespace train {

// The benchmark evaluator's published weights, 122 each, built in from the
// files beside this header.
extern const float kPubevalContactWeights[122];
extern const float kPubevalRaceWeights[122];

}  // namespace train
