#pragma once

#include <cstdint>
#include <string>

#include "duel.h"
#include "level_picker.h"
#include "rules/network_evaluator.h"

namespace train {

// The game's level-2 policy with a network file of its own, so each thread
// of a duel can have one.
class NetworkLevelPicker : public MovePicker {
  public:
    explicit NetworkLevelPicker(const std::string& path);
    bool loaded() const { return loaded_; }
    BackgammonMove pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                        const BoardPosition::Dice& roll, int side) override;

  private:
    NetworkEvaluator network_;
    AIAgent agent_;
    LevelPicker picker_;
    bool loaded_ = false;
};

// Level-2 play of a FANN network file against the benchmark evaluator,
// `pairs` pairs of games on the dice of `seed`, on `threads` threads. A file
// that does not load gives an empty result (no pairs).
DuelResult measureLevel2(const std::string& netPath, int pairs, std::uint32_t seed, int threads);

// "+0.459 +- 0.019 ppg (20000 games; won 8384/4099/577 lost 5118/1459/363)".
std::string describe(const DuelResult& result);

}  // namespace train
