/*
 * Lists the legal moves of one side for a roll by trying steps on the live position. The
 * rollDiceOver functions load the stacks, check the dice and choose how many steps to ask for; the
 * enumerate functions try the longest sequences first and fall back to shorter ones only when
 * those yield nothing. findMoves picks the candidates for one die and hands them to
 * stepAndRecurse, which plays the step, goes on to the next die and undoes it. The recursion
 * shares the board, bar and borne-off stacks, so a step must be undone exactly before the next is
 * tried.
 */
#include <algorithm>

#include "rules/board_position.h"
#include "table/board_container.h"
#include "table/board_geometry.h"
#include "table/owner_id.h"

// Legal move generation works on the single position: every step is
// performed in place, the enumeration recurses, and the step is taken back
// exactly, so no position is ever copied.

namespace {

using table::geometry::bear_off_distance;
using table::geometry::entry_point;
using table::geometry::home_first;
using table::geometry::home_last;
using table::geometry::in_home;
using table::geometry::is_die;
using table::geometry::is_point;
using table::geometry::step_target;

constexpr int kPointCount = table::geometry::kPointCount;
constexpr int kCheckersPerSide = table::geometry::kCheckersPerSide;
constexpr int kMaxSteps = 4;
constexpr int kFirstDieCode = 10;
constexpr int kSecondDieCode = 100;
constexpr int kNoDieCode = -1;

bool allDice(const BoardPosition::Dice& values) {
    // True for an empty list as well, which lets a player with no dice left pass the check in
    // rollDiceOverForPlayer and be answered further down.
    return std::all_of(values.begin(), values.end(), is_die);
}
bool isRoll(const BoardPosition::Dice& roll) {
    return roll.size() == 2 && allDice(roll);
}

}  // namespace

bool BoardPosition::holdsOwnChecker(int side, int point) const {
    // The top checker answers for the whole stack, since a step here never leaves two sides on one
    // point.
    return !board[static_cast<std::size_t>(point)].empty() &&
           board[static_cast<std::size_t>(point)].back() == side;
}

BoardPosition::MoveList BoardPosition::rollDiceOver(const Dice& roll,
                                                    const table::board_container& table) {
    return rollDiceOver(roll, table.get_board_map(), table.get_hit_map(), table.get_collect_map());
}

BoardPosition::MoveList BoardPosition::rollDiceOverForPlayer(const Dice& roll,
                                                             const Dice& remainingDice,
                                                             const table::board_container& table) {
    return rollDiceOverForPlayer(roll, remainingDice, table.get_board_map(), table.get_hit_map(),
                                 table.get_collect_map());
}

BoardPosition::MoveList BoardPosition::rollDiceOver(const Dice& roll, const Stacks& boardMap,
                                                    const Stacks& hitMap,
                                                    const Stacks& collectMap) {
    loadPosition(boardMap, hitMap, collectMap);
    dice = roll;
    if (!isRoll(roll)) {
        return {};
    }
    if (roll[0] == roll[1]) {
        return enumerateDoubles(roll[0], kMaxSteps, OWNER_RIVAL);
    }
    return enumerateNonDouble(roll[0], roll[1], OWNER_RIVAL);
}

BoardPosition::MoveList BoardPosition::rollDiceOverForPlayer(const Dice& roll,
                                                             const Dice& remainingDice,
                                                             const Stacks& boardMap,
                                                             const Stacks& hitMap,
                                                             const Stacks& collectMap) {
    loadPosition(boardMap, hitMap, collectMap);
    dice = roll;
    if (!isRoll(roll) || !allDice(remainingDice)) {
        return {};
    }
    if (roll[0] == roll[1]) {
        // The number of dice left is the step limit: after one step of a 3-3, sequences of 3, 2
        // and 1 steps are tried. With none left the list is empty.
        return enumerateDoubles(roll[0], static_cast<int>(remainingDice.size()), OWNER_USER);
    }
    if (remainingDice.size() == 2) {
        return enumerateNonDouble(roll[0], roll[1], OWNER_USER);
    }
    // With every die played there is nothing left to list: the caller shows
    // the confirm button exactly when this list is empty.
    if (remainingDice.empty()) {
        return {};
    }
    // With one die left, say the 5 of a 6-5, the list holds single steps by 5; they still get the
    // second die's code because dice keeps the full roll.
    return enumerate(remainingDice, OWNER_USER);
}

BoardPosition::MoveList BoardPosition::legalMoves(int side, const Dice& roll) {
    // The enumerations load the position they are given: a copy, never the
    // stacks they replace.
    const Stacks boardMap = board;
    const Stacks hitMap = bar;
    const Stacks collectMap = removed;
    if (side == OWNER_RIVAL) {
        return rollDiceOver(roll, boardMap, hitMap, collectMap);
    }
    // The player's enumeration counts the dice it is given, while the rival's assumes four for a
    // double: 3-3 has to become four threes here, or the player would get two steps at most.
    Dice remaining = roll;
    if (roll.size() == 2 && roll[0] == roll[1]) {
        remaining.assign(kMaxSteps, roll[0]);
    }
    return rollDiceOverForPlayer(roll, remaining, boardMap, hitMap, collectMap);
}

BoardPosition::MoveList BoardPosition::enumerate(const Dice& steps, int side) {
    MoveList out;
    findMoves(steps, 0, BackgammonMove{}, out, side);
    return out;
}

BoardPosition::MoveList BoardPosition::enumerateDoubles(int die, int maxCount, int side) {
    // As many steps of a double as possible must be played, so the first count that yields a move
    // ends the search and shorter sequences are not listed.
    for (int count = std::min(maxCount, kMaxSteps); count >= 1; --count) {
        MoveList out = enumerate(Dice(static_cast<std::size_t>(count), die), side);
        if (!out.empty()) {
            return out;
        }
    }
    return {};
}

BoardPosition::MoveList BoardPosition::enumerateNonDouble(int first, int second, int side) {
    // Both orders are tried, as one may be blocked where the other is open; two orders with the
    // same end position stay as separate moves. Only when neither plays both dice does a single
    // die count, the larger one first: with 6-2, a playable 6 hides the moves by 2.
    MoveList out = enumerate({first, second}, side);
    findMoves({second, first}, 0, BackgammonMove{}, out, side);
    if (out.empty()) {
        out = enumerate({std::max(first, second)}, side);
    }
    if (out.empty()) {
        out = enumerate({std::min(first, second)}, side);
    }
    return out;
}

void BoardPosition::findMoves(const Dice& steps, int dieIndex, const BackgammonMove& partial,
                              MoveList& out, int side) {
    if (!is_side(side) || !hasPosition() || dieIndex < 0 ||
        steps.size() > static_cast<std::size_t>(kMaxSteps)) {
        return;
    }
    // stepAndRecurse completes a move at its last die without coming back here, so this branch
    // serves an empty step list, which gives one move without added steps.
    if (static_cast<std::size_t>(dieIndex) >= steps.size()) {
        out.push_back(partial);
        return;
    }
    const int die = steps[static_cast<std::size_t>(dieIndex)];
    if (!is_die(die)) {
        return;
    }
    // A checker on the bar has to enter before others move. If the die cannot enter it, the branch
    // ends without adding anything, so a partly played sequence never reaches the list.
    if (!bar[static_cast<std::size_t>(side)].empty()) {
        if (canEnterPieceFromBarToBoard(die, side)) {
            enterPieceFromBarToBoard(die, side, steps, dieIndex, partial, out);
        }
        return;
    }
    // Asked once per die: the steps tried in the loop are undone before the next point, so the
    // answer holds throughout. The next die asks again, since a step may bring the last checker
    // home.
    const bool bearingOff = allowedToRemovePiecesFromBoard(side);
    for (int point = 0; point < kPointCount; ++point) {
        makeOrdinaryMove(side, die, point, steps, dieIndex, partial, out);
        if (bearingOff && canRemovePieceFromBoard(side, die, point)) {
            removePieceFromBoard(side, point, die, steps, dieIndex, partial, out);
        }
    }
}

bool BoardPosition::canEnterPieceFromBarToBoard(int die, int side) const {
    if (!is_side(side) || !is_die(die) || !hasPosition()) {
        return false;
    }
    const int point = entry_point(side, die);
    return board[static_cast<std::size_t>(point)].size() < 2 || holdsOwnChecker(side, point);
}

void BoardPosition::enterPieceFromBarToBoard(int die, int side, const Dice& steps, int dieIndex,
                                             const BackgammonMove& partial, MoveList& out) {
    if (!is_side(side) || !is_die(die) || !hasPosition() ||
        bar[static_cast<std::size_t>(side)].empty()) {
        return;
    }
    stepAndRecurse(side, BackgammonMove::BAR, entry_point(side, die), die, steps, dieIndex, partial,
                   out);
}

bool BoardPosition::allowedToRemovePiecesFromBoard(int side) const {
    if (!is_side(side) || !hasPosition()) {
        return false;
    }
    // Checkers on the bar or outside the home board are in neither count, so one of them keeps the
    // total below the full number and forbids bearing off.
    std::size_t atHomeOrOff = removed[static_cast<std::size_t>(side)].size();
    for (int point = home_first(side); point <= home_last(side); ++point) {
        const auto& stack = board[static_cast<std::size_t>(point)];
        atHomeOrOff += static_cast<std::size_t>(std::count(stack.begin(), stack.end(), side));
    }
    return atHomeOrOff == kCheckersPerSide;
}

bool BoardPosition::canRemovePieceFromBoard(int side, int die, int point) const {
    if (!is_side(side) || !is_die(die) || !hasPosition() || !in_home(side, point) ||
        !holdsOwnChecker(side, point)) {
        return false;
    }
    const int exact = bear_off_distance(side, point);
    if (die == exact) {
        return true;
    }
    if (die < exact) {
        return false;
    }
    // A larger die bears off only the rearmost checker of the home board.
    const int farFirst = side == OWNER_USER ? point + 1 : home_first(side);
    // Farther means a higher index for the user and a lower one for the rival. A 6 takes a checker
    // from distance 4 only if distances 5 and 6 hold none of that side's. On the farthest home
    // point the range is empty and the loop passes.
    const int farLast = side == OWNER_USER ? home_last(side) : point - 1;
    for (int farther = farFirst; farther <= farLast; ++farther) {
        if (holdsOwnChecker(side, farther)) {
            return false;
        }
    }
    return true;
}

void BoardPosition::removePieceFromBoard(int side, int point, int die, const Dice& steps,
                                         int dieIndex, const BackgammonMove& partial,
                                         MoveList& out) {
    if (!is_side(side) || !hasPosition() || !is_point(point) || !holdsOwnChecker(side, point)) {
        return;
    }
    stepAndRecurse(side, point, BackgammonMove::REMOVED, die, steps, dieIndex, partial, out);
}

bool BoardPosition::isValidMove(int side, int source, int target) const {
    if (!is_side(side) || !hasPosition() || !is_point(source) || !is_point(target) ||
        !holdsOwnChecker(side, source)) {
        return false;
    }
    return board[static_cast<std::size_t>(target)].size() < 2 || holdsOwnChecker(side, target);
}

void BoardPosition::makeOrdinaryMove(int side, int die, int point, const Dice& steps, int dieIndex,
                                     const BackgammonMove& partial, MoveList& out) {
    if (!is_die(die)) {
        return;
    }
    const int target = step_target(side, point, die);
    if (isValidMove(side, point, target)) {
        stepAndRecurse(side, point, target, die, steps, dieIndex, partial, out);
    }
}

int BoardPosition::whichDieIsConsumed(int side, int die, const Dice& steps, int dieIndex) const {
    if (!is_side(side)) {
        return kNoDieCode;
    }
    // For one or two steps the die's value tells which die is used, and a double matches the
    // first. Longer sequences belong to doubles, so the place decides: four steps give 10, 10,
    // 100, 100.
    switch (steps.size()) {
        case 1:
        case 2:
            if (!dice.empty() && die == dice[0]) {
                return kFirstDieCode;
            }
            if (dice.size() > 1 && die == dice[1]) {
                return kSecondDieCode;
            }
            return kNoDieCode;
        case 3:
        case 4:
            return dieIndex < 2 ? kFirstDieCode : kSecondDieCode;
        default:
            return kNoDieCode;
    }
}

void BoardPosition::stepAndRecurse(int side, int source, int target, int die, const Dice& steps,
                                   int dieIndex, const BackgammonMove& partial, MoveList& out) {
    const auto sideIndex = static_cast<std::size_t>(side);
    // References into the live stacks; the recursion only pushes and pops checkers, so they stay
    // valid until the undo below.
    std::vector<int>& from =
        source == BackgammonMove::BAR ? bar[sideIndex] : board[static_cast<std::size_t>(source)];
    std::vector<int>& to = target == BackgammonMove::REMOVED
                               ? removed[sideIndex]
                               : board[static_cast<std::size_t>(target)];
    from.pop_back();
    // A hit checker is only lifted for the duration of the recursion: nothing
    // the moving side may do depends on the other side's bar.
    const bool hit = target != BackgammonMove::REMOVED && to.size() == 1 && to.back() != side;
    const int lifted = hit ? to.back() : 0;
    if (hit) {
        to.pop_back();
    }
    to.push_back(side);

    // With the last die the move is complete and is built in the list itself;
    // otherwise the extended copy goes one level deeper. Either way one
    // allocation, with room for the new step before the copy.
    const bool complete = static_cast<std::size_t>(dieIndex) + 1 == steps.size();
    BackgammonMove extended;
    // A reference into out is used only when no deeper call follows, because a later emplace_back
    // there may move the elements.
    BackgammonMove& next = complete ? out.emplace_back() : extended;
    next.steps.reserve(partial.steps.size() + 1);
    next.steps.assign(partial.steps.begin(), partial.steps.end());
    next.appendMove({source, target, whichDieIsConsumed(side, die, steps, dieIndex),
                     hit ? BackgammonMove::HIT : BackgammonMove::NOHIT});
    if (!complete) {
        findMoves(steps, dieIndex + 1, next, out, side);
    }

    // Undone in reverse order: the mover leaves the target before a hit checker returns, so both
    // stacks end as they began.
    to.pop_back();
    if (hit) {
        to.push_back(lifted);
    }
    from.push_back(side);
}
