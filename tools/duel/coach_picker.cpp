/*
 * Plays the first move of the analyser's ranking, the first listed move if the ranking is empty,
 * and an empty move if none is listed.
 */
#include "coach_picker.h"

namespace train {

BackgammonMove CoachPicker::pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                                 const BoardPosition::Dice& roll, int side) {
    if (moves.empty()) {
        return {};
    }
    const std::vector<analysis::RankedPlay> ranked =
        ranker_.rank(game.rules(), side, roll, settings_);
    return ranked.empty() ? moves.front() : ranked.front().move;
}

}  // namespace train
