#pragma once

#include "analysis/play_ranking.h"
#include "money_game.h"

namespace train {

// The analyser as a player: the play it ranks best.
class CoachPicker : public MovePicker {
  public:
    CoachPicker(Evaluator& evaluator, const analysis::RankingSettings& settings)
        : ranker_(evaluator), settings_(settings) {}
    BackgammonMove pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                        const BoardPosition::Dice& roll, int side) override;

  private:
    analysis::PlayRanker ranker_;
    analysis::RankingSettings settings_;
};

// How the coach plays its games: every play at 0-ply, the best eight
// within 0.16 of the best at 1-ply, no 2-ply (a duel of many thousand games
// must stay affordable).
analysis::RankingSettings coachPlaySettings();

}  // namespace train
