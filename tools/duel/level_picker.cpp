/*
 * Maps a rival level to one call on the agent and returns the move it gives, without applying it.
 * The picker hands over the game's own board, bar and removed stacks with the level fixed at
 * construction, and it holds the agent by reference, so the agent must outlive it.
 */
#include "level_picker.h"

namespace train {

BackgammonMove chooseForRivalLevel(AIAgent& agent, int level, const BoardPosition::MoveList& moves,
                                   const BoardPosition::Stacks& board,
                                   const BoardPosition::Stacks& bar,
                                   const BoardPosition::Stacks& removed,
                                   const BoardPosition::Dice& roll, int side) {
    switch (level) {
        case 0:
            return agent.getActionThresholdedRandomSecondBestConsideringIncludedRules(
                moves, board, bar, removed, roll, side, 0.03f);
        case 1:
            return agent.getActionThresholdedRandomSecondBestConsideringIncludedRules(
                moves, board, bar, removed, roll, side, 0.015f);
        case 2:
            return agent.getActionConsideringIncludedRules(moves, board, bar, removed, roll, side);
        // A level outside 0 to 2 gives a default-constructed move and never reaches the agent.
        default:
            return {};
    }
}

BackgammonMove LevelPicker::pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                                 const BoardPosition::Dice& roll, int side) {
    const BoardPosition& position = game.rules();
    return chooseForRivalLevel(agent_, level_, moves, position.board, position.bar,
                               position.removed, roll, side);
}

}  // namespace train
