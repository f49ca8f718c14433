/*
 * Holds a position as stacks of owner ids and plays moves on it in place. Loading forces the
 * read-outs into a fixed shape, and the contact test, takeAction and undoAction check that shape
 * before they index anything. takeAction returns a hit record that undoAction needs, together with
 * the same move and side, to put the stacks back. The two calls must be paired, with the position
 * otherwise unchanged between them.
 */
#include "rules/board_position.h"

#include <algorithm>

#include "table/board_geometry.h"
#include "table/owner_id.h"

// The position itself: loading it from the table's read-outs, and applying
// and reverting a move in place.

namespace {

using table::geometry::is_point;

constexpr int kPointCount = table::geometry::kPointCount;
constexpr int kSideCount = table::geometry::kSideCount;

int otherSide(int side) {
    return 1 - side;
}

void fitShape(BoardPosition::Stacks& target, const BoardPosition::Stacks& source,
              std::size_t count) {
    // Copying stops at the shorter length, so a short source is never read past its end; the
    // resize then adds empty stacks. With count 24, a source of 26 loses its last two and one of
    // 20 gains four.
    target.assign(source.begin(),
                  source.begin() + static_cast<std::ptrdiff_t>(std::min(count, source.size())));
    target.resize(count);
}

}  // namespace

void BoardPosition::loadPosition(const Stacks& boardMap, const Stacks& hitMap,
                                 const Stacks& collectMap) {
    fitShape(removed, collectMap, kSideCount);
    fitShape(bar, hitMap, kSideCount);
    fitShape(board, boardMap, kPointCount);
}

bool BoardPosition::hasPosition() const {
    return board.size() == kPointCount && bar.size() == kSideCount && removed.size() == kSideCount;
}

int BoardPosition::checkersOn(int side, int point) const {
    const auto& stack = board[static_cast<std::size_t>(point)];
    // The front checker speaks for the whole stack, since a point holds one side's checkers at a
    // time. The point is not range-checked, so a position must be loaded first.
    return !stack.empty() && stack.front() == side ? static_cast<int>(stack.size()) : 0;
}

bool BoardPosition::isThereContactBetweenPlayers() const {
    if (!hasPosition()) {
        return false;
    }
    int highestUser = -1;
    int lowestRival = kPointCount;
    for (int point = 0; point < kPointCount; ++point) {
        if (checkersOn(0, point) > 0) {
            highestUser = point;
        }
        if (checkersOn(1, point) > 0 && lowestRival == kPointCount) {
            lowestRival = point;
        }
    }
    // Either bar alone forces contact: 24 is at least any rival value, and -1 is at most any user
    // value. Without them, a highest user point of 5 against a lowest rival point of 8 gives 5 >=
    // 8, so no contact.
    if (!bar[0].empty()) {
        highestUser = kPointCount;
    }
    if (!bar[1].empty()) {
        lowestRival = -1;
    }
    return highestUser >= lowestRival;
}

HitRecord BoardPosition::takeAction(const BackgammonMove& move, int side) {
    HitRecord hits{};
    if (!is_side(side) || !hasPosition()) {
        return hits;
    }
    const auto own = static_cast<std::size_t>(side);
    const auto other = static_cast<std::size_t>(otherSide(side));
    // The record has four entries, so later steps are ignored. A skipped step leaves its entry 0.
    const std::size_t count = std::min(move.steps.size(), hits.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int source = move.steps[i][0];
        const int target = move.steps[i][1];
        if (source != BackgammonMove::BAR && !is_point(source)) {
            continue;
        }
        if (target != BackgammonMove::REMOVED && !is_point(target)) {
            continue;
        }
        std::vector<int>& from =
            source == BackgammonMove::BAR ? bar[own] : board[static_cast<std::size_t>(source)];
        if (from.empty()) {
            continue;
        }
        from.pop_back();
        if (target == BackgammonMove::REMOVED) {
            removed[own].push_back(side);
            continue;
        }
        std::vector<int>& to = board[static_cast<std::size_t>(target)];
        // Just one checker goes to the bar, so the move must already be legal: a rival stack of
        // two would end up mixed.
        if (!to.empty() && to.back() != side) {
            bar[other].push_back(to.back());
            to.pop_back();
            hits[i] = 1;
        }
        to.push_back(side);
    }
    return hits;
}

void BoardPosition::undoAction(const BackgammonMove& move, int side, const HitRecord& hits) {
    if (!is_side(side) || !hasPosition()) {
        return;
    }
    const auto own = static_cast<std::size_t>(side);
    const auto other = static_cast<std::size_t>(otherSide(side));
    const std::size_t count = std::min(move.steps.size(), hits.size());
    // Last step first, because steps can chain. For 23 to 20, then 20 to 18, undoing forwards
    // would find 20 empty, skip that step and leave the checker on 20.
    for (std::size_t i = count; i-- > 0;) {
        const int source = move.steps[i][0];
        const int target = move.steps[i][1];
        if (target == BackgammonMove::REMOVED) {
            if (is_point(source) && !removed[own].empty()) {
                removed[own].pop_back();
                board[static_cast<std::size_t>(source)].push_back(side);
            }
            continue;
        }
        if (!is_point(target) || (source != BackgammonMove::BAR && !is_point(source))) {
            continue;
        }
        std::vector<int>& to = board[static_cast<std::size_t>(target)];
        if (to.empty()) {
            continue;
        }
        to.pop_back();
        // The mover has already been popped, so the hit checker returns to an empty point.
        if (hits[i] == 1 && !bar[other].empty()) {
            to.push_back(bar[other].back());
            bar[other].pop_back();
        }
        std::vector<int>& from =
            source == BackgammonMove::BAR ? bar[own] : board[static_cast<std::size_t>(source)];
        from.push_back(side);
    }
}
