/*
 * Lists the non-zero network inputs of a board and can turn such a list into the other side's
 * view. Both work on the same numbering: side 0's block, side 1's block, then two inputs for the
 * side on roll.
 */
#include "sparse_features.h"

#include "rules/board_position.h"

namespace train {

namespace {

constexpr int kUnitsPerPoint = 6;
constexpr int kSideBlock = 24 * kUnitsPerPoint + 2;

void encodeSide(const BoardPosition& agent, int side, SparseFeatures& out) {
    const int base = side * kSideBlock;
    for (int point = 0; point < 24; ++point) {
        const auto& stack = agent.board[static_cast<std::size_t>(point)];
        // The front checker's owner stands for the whole point, since both sides do not share one.
        if (stack.empty() || stack.front() != side) {
            continue;
        }
        const int n = static_cast<int>(stack.size());
        const int first = base + point * kUnitsPerPoint;
        for (int unit = 0; unit < 5 && unit < n; ++unit) {
            out.push(first + unit, 1.0f);
        }
        // Six checkers set all five units and put 1 in the sixth input.
        if (n > 5) {
            out.push(first + 5, static_cast<float>(n - 5));
        }
    }
    const auto onBar = agent.bar[static_cast<std::size_t>(side)].size();
    if (onBar > 0) {
        out.push(base + 144, static_cast<float>(onBar) * 0.5f);
    }
    const auto off = agent.removed[static_cast<std::size_t>(side)].size();
    if (off > 0) {
        out.push(base + 145, static_cast<float>(off) / 15.0f);
    }
}

}  // namespace

SparseFeatures encodeSparse(const BoardPosition& agent, int sideToMove) {
    SparseFeatures out;
    encodeSide(agent, 0, out);
    encodeSide(agent, 1, out);
    out.push(sideToMove == 0 ? 292 : 293, 1.0f);
    return out;
}

// Values stay as they are and only indices move, so mirroring twice gives back the original list.
SparseFeatures mirrored(const SparseFeatures& features) {
    SparseFeatures out;
    for (int e = 0; e < features.count; ++e) {
        const auto& entry = features.entries[static_cast<std::size_t>(e)];
        const int index = entry.index;
        int to = index == 292 ? 293 : 292;
        if (index < 2 * kSideBlock) {
            const int otherBase = (1 - index / kSideBlock) * kSideBlock;
            const int offset = index % kSideBlock;
            const int point = offset / kUnitsPerPoint;
            // Index 8 is side 0, point 1, unit 2, and becomes 146 + 22 * 6 + 2 = 280. Bar and
            // borne-off inputs have no point to reverse, so 144 simply becomes 290.
            to = offset >= 24 * kUnitsPerPoint
                     ? otherBase + offset
                     : otherBase + (23 - point) * kUnitsPerPoint + offset % kUnitsPerPoint;
        }
        out.push(to, entry.value);
    }
    return out;
}

}  // namespace train
