/*
 * Rates positions with a linear sum of weights and picks the move that leads to the best sum. The
 * picker tries each move on the game's live position, scores the result and takes the move back,
 * so the position must be restored before the next try.
 */
#include "pubeval.h"

#include <limits>

#include "pubeval_weights.h"

namespace train {

namespace {

// Checkers of `mover` (positive) or of the other side (negative) on the
// point the mover counts as `moverPoint` (1..24, 1 the last before home).
int signedCount(const BoardPosition& position, int mover, int moverPoint) {
    // Both sides count points from their own end: point 6 is index 5 for side 0 and index 18 for
    // side 1.
    const int point = mover == 1 ? 24 - moverPoint : moverPoint - 1;
    const auto& stack = position.board[static_cast<std::size_t>(point)];
    if (stack.empty()) {
        return 0;
    }
    const int n = static_cast<int>(stack.size());
    return stack.front() == mover ? n : -n;
}

}  // namespace

float pubevalScore(const BoardPosition& position, int mover, bool race) {
    const float* weights = race ? kPubevalRaceWeights : kPubevalContactWeights;
    float score = 0.0f;
    for (int block = 0; block < 24; ++block) {
        const int n = signedCount(position, mover, 24 - block);
        const float* w = weights + 5 * block;
        // The tests overlap on purpose of the sum: three checkers add w[2] and w[3], five add w[2]
        // and w[4] * 2 / 2, and two or more opposing checkers add nothing.
        if (n == -1) score += w[0];
        if (n == 1) score += w[1];
        if (n >= 2) score += w[2];
        if (n == 3) score += w[3];
        if (n >= 4) score += w[4] * static_cast<float>(n - 3) / 2.0f;
    }
    const auto opponentOnBar = position.bar[static_cast<std::size_t>(1 - mover)].size();
    const auto borneOff = position.removed[static_cast<std::size_t>(mover)].size();
    score += weights[120] * static_cast<float>(opponentOnBar) / 2.0f;
    score += weights[121] * static_cast<float>(borneOff) / 15.0f;
    return score;
}

BackgammonMove PubevalPicker::pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                                   const BoardPosition::Dice& /*roll*/, int side) {
    BoardPosition& position = game.rules();
    // Settled before any move is tried, so all candidates are scored with the same weights and
    // stay comparable.
    const bool race = !position.isThereContactBetweenPlayers();
    BackgammonMove best;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (const auto& move : moves) {
        const HitRecord hits = position.takeAction(move, side);
        const bool finishes = position.removed[static_cast<std::size_t>(side)].size() >= 15;
        const float score =
            finishes ? std::numeric_limits<float>::max() : pubevalScore(position, side, race);
        // Undoing needs the hits that takeAction returned for this same move.
        position.undoAction(move, side, hits);
        if (score > bestScore) {
            bestScore = score;
            best = move;
        }
    }
    return best;
}

}  // namespace train
