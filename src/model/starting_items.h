#pragma once

namespace model {

// The dice set, checker set and board every player owns from the start, and
// the ones shown until the player picks others. A checker set is a pair of
// skins: this number for one side, the next for the other.
inline constexpr int kStartingDie = 0;
inline constexpr int kStartingChecker = 11;
inline constexpr int kStartingBoard = 1;

}  // namespace model
