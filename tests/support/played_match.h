#pragma once

#include <cstdint>

#include "model/match_record.h"

namespace testing_support {

// A whole match as it could have been played by the rules, for screens and
// tools that read recorded matches: from the starting position of each game
// both sides make the legal play a seeded choice picks for every roll (a
// roll that cannot be played is recorded without steps), the player doubles
// at his first turn of the first game and the computer takes, and games go
// on until a side has `length` points. The Crawford rule is off.
model::match_record::record played_match(int length, std::uint32_t seed);

}  // namespace testing_support
