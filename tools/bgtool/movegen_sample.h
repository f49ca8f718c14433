#pragma once

#include <cstdint>
#include <vector>

#include "rules/ai_agent.h"
#include "table_position.h"

namespace bgtool {

// A position with the side to move on roll (as OWNER_RIVAL) and its roll.
struct MoveGenSample {
    TablePosition position;
    AIAgent::Dice roll;
};

// The benchmark's positions: the first turns of random games from this seed.
inline constexpr std::uint32_t kMoveGenBenchSeed = 20261223;
inline constexpr std::size_t kMoveGenBenchSamples = 4000;

// The first `count` turns of random games played from `seed`.
std::vector<MoveGenSample> movegenSamples(std::uint32_t seed, std::size_t count);

// What move generation produced over the samples: the number of sequences
// listed and a hash of every resulting position in the order listed. Any
// change to the legal moves, their number or their order changes it.
struct MoveGenSignature {
    long long sequences = 0;
    std::uint64_t positionHash = 0;
};

MoveGenSignature movegenSignature(const std::vector<MoveGenSample>& samples);

}  // namespace bgtool
