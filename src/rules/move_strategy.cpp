/*
 * Picks a step by asking a linked chain of strategies in turn. Each strategy differs only in the
 * test it hands to firstStepOr; when no step from the point passes, the base class move passes the
 * same arguments to the next link. The chain holds plain pointers and owns nothing, so linked
 * elements must outlive it.
 */
#include "rules/move_strategy.h"

#include <algorithm>
#include <cstdlib>

#include "table/board_geometry.h"

namespace {

// Where bearing off takes the player's checker, in the table's numbering.
constexpr int kPlayerCollectTrack =
    static_cast<int>(table::geometry::stack_of_place(OWNER_USER, BackgammonMove::REMOVED));

}  // namespace

void MoveStrategy::add(MoveStrategy* element) {
    if (element == nullptr) {
        return;
    }
    MoveStrategy* last = this;
    for (;;) {
        // The walk starts at this link, so adding an element to itself is refused too and the
        // chain cannot become a loop that way.
        if (last == element) {
            return;
        }
        if (last->next == nullptr) {
            break;
        }
        last = last->next;
    }
    last->next = element;
}

BackgammonMove::Step MoveStrategy::move(int point, const std::vector<int>& dice,
                                        const std::vector<BackgammonMove>& moves) const {
    // The call is virtual, so the next link applies its own test before passing on.
    if (next != nullptr) {
        return next->move(point, dice, moves);
    }
    return {point, point, -1, BackgammonMove::NOHIT};
}

BackgammonMove::Step RemoveCheckerStrategy::move(int point, const std::vector<int>& dice,
                                                 const std::vector<BackgammonMove>& moves) const {
    return firstStepOr(point, dice, moves, [](const BackgammonMove::Step& step) {
        return step[1] == kPlayerCollectTrack;
    });
}

BackgammonMove::Step PlayHitterStrategy::move(int point, const std::vector<int>& dice,
                                              const std::vector<BackgammonMove>& moves) const {
    return firstStepOr(point, dice, moves, [](const BackgammonMove::Step& step) {
        return step[3] == BackgammonMove::HIT;
    });
}

BackgammonMove::Step PlayBigStrategy::move(int point, const std::vector<int>& dice,
                                           const std::vector<BackgammonMove>& moves) const {
    // Without a roll of two dice there is no larger die to look for.
    if (dice.size() < 2) {
        return MoveStrategy::move(point, dice, moves);
    }
    const int larger = std::max(dice[0], dice[1]);
    return firstStepOr(point, dice, moves, [larger](const BackgammonMove::Step& step) {
        // With a roll of 3 and 5 only a step five places long passes; with a double, both dice
        // give the same length.
        return std::abs(step[0] - step[1]) == larger;
    });
}

BackgammonMove::Step PlayAnyStrategy::move(int point, const std::vector<int>& dice,
                                           const std::vector<BackgammonMove>& moves) const {
    return firstStepOr(point, dice, moves, [](const BackgammonMove::Step&) { return true; });
}
