#pragma once

#include "analysis/play_ranking.h"
#include "money_game.h"

namespace train {

// The analyser as a player: the play it ranks best.
class CoachPicker : public MovePicker {
  public:
    explicit CoachPicker(Evaluator& evaluator, const analysis::RankingSettings& settings = {})
        : ranker_(evaluator), settings_(settings) {}
    BackgammonMove pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                        const BoardPosition::Dice& roll, int side) override;

  private:
    analysis::PlayRanker ranker_;
    analysis::RankingSettings settings_;
};

}  // namespace train
