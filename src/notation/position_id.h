#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Position IDs as other backgammon programs write them: 14 characters of
// base64 over an 80-bit key. The key holds one half per side, first the
// side not on roll, then the side on roll; each half lists, for the side's
// points 1..24 counted from its own home and then its bar, that many 1 bits
// followed by a 0 bit. Checkers missing from a half are borne off.
namespace notation {

// Checker counts of one side in its own numbering: index 0..23 its points
// 1..24, index 24 its bar.
using SideCounts = std::array<int, 25>;

struct PositionKey {
    SideCounts notOnRoll{};
    SideCounts onRoll{};
};

inline constexpr std::size_t kPositionIdLength = 14;

// Rejects anything that is not a well-formed ID: a wrong length or
// character, a key that ends before every point is listed, or bits set after
// the last point. `error` says why. A well-formed key may still describe a
// position no game reaches.
std::optional<PositionKey> decodePositionKey(std::string_view id, std::string& error);
std::string encodePositionKey(const PositionKey& key);

// Why no game reaches the key's position (more than fifteen checkers of a
// side, both sides on one point, or both sides borne off), or "" when a game
// can.
std::string whyImpossible(const PositionKey& key);

// The position in the shape of the table's read-outs (the owners of the
// checkers on the 24 points, on the two bars and borne off; sides 0 the
// user, who moves 23 -> 0, and 1 the rival), with `sideOnRoll` on roll.
using Stacks = std::vector<std::vector<int>>;
struct PositionStacks {
    Stacks board = Stacks(24);
    Stacks bar = Stacks(2);
    Stacks removed = Stacks(2);
};

PositionKey keyOfStacks(const Stacks& board, const Stacks& bar, int sideOnRoll);
PositionStacks stacksOfKey(const PositionKey& key, int sideOnRoll);

// The ID of the position with `sideOnRoll` on roll.
std::string positionIdOf(const Stacks& board, const Stacks& bar, int sideOnRoll);

}  // namespace notation
