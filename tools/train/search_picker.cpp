/*
 * Picks a move by searching a few rolls ahead where the two sides still interact, and hands every
 * other position to the rule-based picker. The network first ranks the legal moves; the best few
 * are then played on the game's own board, searched from the opponent's turn and taken back, so
 * the board ends as it began.
 */
#include "search_picker.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "position_record.h"
#include "rules/network_input_key.h"

namespace train {

namespace {

// All of the side's checkers are in its home board or borne off.
bool bearingOff(const NetworkInputKey& key, int side) {
    // Bar checkers are left out of the sum, so one on the bar keeps the total below 15. Side 1 has
    // its home on points 18 to 23, side 0 on 0 to 5.
    int home = key.cells[static_cast<std::size_t>(26 + side)];
    for (int point = side == 1 ? 18 : 0; point < (side == 1 ? 24 : 6); ++point) {
        const int cell = key.cells[static_cast<std::size_t>(point)];
        home += side == 1 ? std::max(cell, 0) : std::max(-cell, 0);
    }
    return home == 15;
}

// The outcomes are the rival's chances, so side 0 needs the sign turned for a higher value to mean
// a better move.
float equityFor(int side, const Outcomes& outcomes) {
    const float equity = moneyEquity(outcomes);
    return side == 1 ? equity : -equity;
}

}  // namespace

SearchLevelPicker::SearchLevelPicker(const std::string& path, int plies, int filterWidth)
    : rules_(path), plies_(plies), filterWidth_(filterWidth) {
    // The same file feeds both the rule-based picker and this network, and loaded() asks for both.
    loaded_ = net_.importFann(path);
}

BackgammonMove SearchLevelPicker::pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                                       const BoardPosition::Dice& roll, int side) {
    BoardPosition& position = game.rules();
    const NetworkInputKey before = networkInputKeyOf(position, side);
    if (!keyHasContact(before) || bearingOff(before, side)) {
        return rules_.pick(game, moves, roll, side);
    }
    const std::vector<RatedMove> candidates = rankMoves(net_, game, moves, side);
    const auto width = std::min(candidates.size(), static_cast<std::size_t>(filterWidth_));
    if (candidates.empty()) {
        return {};
    }
    const Lookahead search(net_, plies_, filterWidth_);
    // The top-ranked move stands if no search result replaces it.
    std::size_t best = candidates[0].move;
    float bestValue = -std::numeric_limits<float>::infinity();
    for (std::size_t c = 0; c < width; ++c) {
        const BackgammonMove& move = moves[candidates[c].move];
        const HitRecord hits = position.takeAction(move, side);
        const float value = equityFor(side, search.evaluate(game, 1 - side));
        // The recorded hits are needed to put hit checkers back before the next candidate is
        // tried.
        position.undoAction(move, side, hits);
        // A strict comparison leaves ties with the move the network ranked higher.
        if (value > bestValue) {
            bestValue = value;
            best = candidates[c].move;
        }
    }
    return moves[best];
}

}  // namespace train
