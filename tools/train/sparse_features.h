#pragma once

#include <array>
#include <cstdint>

class BoardPosition;

namespace train {

// The non-zero inputs of the agent's 294-number position encoding, in
// ascending input order, so the trainer touches only the weights that
// matter. Equal, entry for entry, to the dense AIAgent::extractFeatures.
struct SparseFeatures {
    struct Entry {
        std::uint16_t index;
        float value;
    };
    std::array<Entry, 294> entries;
    int count = 0;

    void push(int index, float value) {
        entries[static_cast<std::size_t>(count++)] = {static_cast<std::uint16_t>(index), value};
    }
};

SparseFeatures encodeSparse(const BoardPosition& agent, int sideToMove);

// The inputs of the same position seen from the other side: the two sides'
// blocks swapped, points reversed (point p becomes 23 - p) and the other
// side to move. The game is symmetric, so the mirrored position's value is
// the original's with the sides' outcomes swapped.
SparseFeatures mirrored(const SparseFeatures& features);

}  // namespace train
