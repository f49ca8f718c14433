#pragma once

#include <cmath>

#include "rules/evaluator.h"

namespace analysis_testing {

// A small evaluator with gammons, enough to tell the chances apart: the
// side ahead in the race wins more often, and a side with none borne off
// may lose a gammon.
class RaceEvaluator : public Evaluator {
  public:
    void evaluate(std::span<const NetworkInputKey> positions, std::span<Evaluation> out) override {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const NetworkInputKey& p = positions[i];
            int lead = p.sideToMove() == 1 ? 8 : -8;
            for (int point = 0; point < 24; ++point) {
                lead +=
                    p.checkersOn(0, point) * (point + 1) - p.checkersOn(1, point) * (24 - point);
            }
            lead += 25 * (p.onBar(0) - p.onBar(1));
            const float win = 1.0f / (1.0f + std::exp(-0.08f * static_cast<float>(lead)));
            const float gammon = p.borneOff(0) == 0 ? 0.3f * win : 0.0f;
            const float gammonLoss = p.borneOff(1) == 0 ? 0.3f * (1.0f - win) : 0.0f;
            out[i] = {win, {win, gammon, 0.0f, gammonLoss, 0.0f}};
        }
    }
};

}  // namespace analysis_testing
