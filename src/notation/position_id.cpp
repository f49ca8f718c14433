/*
 * Translates backgammon positions between the table's stacks, a key of checker counts per side,
 * and the 14-character ID. Going out, stacks are counted into a key, the key is written as runs of
 * bits and the bits become text; coming in, the steps run in reverse. Decoding checks only the
 * form of the text, so a caller that needs a position a game can reach asks whyImpossible as well.
 */
#include "notation/position_id.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "notation/base64_key.h"

namespace notation {

namespace {

// Two sides of 25 places need 50 closing 0 bits, and 15 checkers a side at most 30 1 bits: 80
// together.
constexpr std::size_t kKeyBits = 80;
constexpr std::size_t kPlaces = 25;
constexpr std::size_t kBarIndex = 24;
constexpr int kMaxCheckers = 15;

using KeyBytes = std::vector<std::uint8_t>;

bool bitAt(const KeyBytes& key, std::size_t bit) {
    return (key[bit / 8] >> (bit % 8)) & 1u;
}

void setBit(KeyBytes& key, std::size_t bit) {
    key[bit / 8] = static_cast<std::uint8_t>(key[bit / 8] | (1u << (bit % 8)));
}

std::optional<KeyBytes> keyBytesFromText(std::string_view id, std::string& error) {
    if (id.size() != kPositionIdLength) {
        error = "a position ID has 14 characters";
        return std::nullopt;
    }
    return keyFromBase64(id, kKeyBits / 8, "position ID", error);
}

int total(const SideCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

}  // namespace

std::optional<PositionKey> decodePositionKey(std::string_view id, std::string& error) {
    const auto bytes = keyBytesFromText(id, error);
    if (!bytes) {
        return std::nullopt;
    }
    PositionKey key;
    std::size_t bit = 0;
    for (SideCounts* half : {&key.notOnRoll, &key.onRoll}) {
        for (std::size_t place = 0; place < kPlaces; ++place) {
            // Counts a run of 1 bits into the current place. The bits 1 1 0 0 1 0 read as two
            // checkers on point 1, none on point 2 and one on point 3.
            while (bit < kKeyBits && bitAt(*bytes, bit)) {
                ++(*half)[place];
                ++bit;
            }
            // Every place needs its closing 0, the last bar included, so running out of bits here
            // means the list is incomplete.
            if (bit >= kKeyBits) {
                error = "the key ends before every point is listed";
                return std::nullopt;
            }
            ++bit;
        }
    }
    // With fewer than 30 checkers the list ends early, and the bits left over have to be 0.
    for (; bit < kKeyBits; ++bit) {
        if (bitAt(*bytes, bit)) {
            error = "bits set past the end of the key";
            return std::nullopt;
        }
    }
    return key;
}

std::string whyImpossible(const PositionKey& key) {
    // A well-formed key can still hold 20 checkers on one side and 10 on the other, as only their
    // sum is limited by the bits.
    if (total(key.notOnRoll) > kMaxCheckers || total(key.onRoll) > kMaxCheckers) {
        return "a side has more than 15 checkers";
    }
    if (total(key.notOnRoll) == 0 && total(key.onRoll) == 0) {
        return "both sides have borne off every checker";
    }
    for (std::size_t point = 0; point < kBarIndex; ++point) {
        // The sides count from opposite ends, so index 5 of one is the same place as index 18 of
        // the other. The bars are left out because each side has its own.
        if (key.notOnRoll[point] > 0 && key.onRoll[kBarIndex - 1 - point] > 0) {
            return "both sides have checkers on one point";
        }
    }
    return "";
}

std::string encodePositionKey(const PositionKey& key) {
    KeyBytes bytes(kKeyBits / 8, 0);
    std::size_t bit = 0;
    for (const SideCounts* half : {&key.notOnRoll, &key.onRoll}) {
        for (int count : *half) {
            // The limit on `bit` keeps a key with too many checkers from writing past the bytes;
            // what does not fit is cut off.
            for (int i = 0; i < count && bit < kKeyBits; ++i, ++bit) {
                setBit(bytes, bit);
            }
            // The closing 0 is already there, as the bytes start as zeros, so it is only stepped
            // over.
            ++bit;
        }
    }
    return base64FromKey(bytes, kPositionIdLength);
}

namespace {

int countOf(const std::vector<int>& stack, int side) {
    return static_cast<int>(std::count(stack.begin(), stack.end(), side));
}

// A side's own points 1..24 run over the board's points 0..23 for the user
// (who bears off below point 0) and 23..0 for the rival.
std::size_t boardPointOf(int side, std::size_t ownIndex) {
    // The mirroring is its own inverse, so the same function serves reading stacks and building
    // them.
    return side == 0 ? ownIndex : kBarIndex - 1 - ownIndex;
}

}  // namespace

PositionKey keyOfStacks(const Stacks& board, const Stacks& bar, int sideOnRoll) {
    PositionKey key;
    for (int side : {0, 1}) {
        SideCounts& half = side == sideOnRoll ? key.onRoll : key.notOnRoll;
        for (std::size_t own = 0; own < kBarIndex; ++own) {
            const std::size_t point = boardPointOf(side, own);
            // A board with fewer stacks counts as empty on the points it lacks.
            if (point < board.size()) half[own] = countOf(board[point], side);
        }
        const auto s = static_cast<std::size_t>(side);
        if (s < bar.size()) half[kBarIndex] = countOf(bar[s], side);
    }
    return key;
}

PositionStacks stacksOfKey(const PositionKey& key, int sideOnRoll) {
    PositionStacks p;
    for (int side : {0, 1}) {
        const SideCounts& half = side == sideOnRoll ? key.onRoll : key.notOnRoll;
        const auto s = static_cast<std::size_t>(side);
        for (std::size_t own = 0; own < kBarIndex; ++own) {
            std::vector<int>& stack = p.board[boardPointOf(side, own)];
            // Added at the end rather than assigned, because both sides share the board's points
            // and the second pass must not wipe out the first.
            stack.insert(stack.end(), static_cast<std::size_t>(std::max(0, half[own])), side);
        }
        p.bar[s].assign(static_cast<std::size_t>(std::max(0, half[kBarIndex])), side);
        // The key does not list checkers borne off, so they are what is missing from fifteen: 13
        // counted leaves 2. A side with more than fifteen gets none.
        p.removed[s].assign(static_cast<std::size_t>(std::max(0, kMaxCheckers - total(half))),
                            side);
    }
    return p;
}

std::string positionIdOf(const Stacks& board, const Stacks& bar, int sideOnRoll) {
    return encodePositionKey(keyOfStacks(board, bar, sideOnRoll));
}

}  // namespace notation
