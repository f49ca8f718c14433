#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The process-wide random source: one MT19937 seeded from the system's
// random device on first use. Tests and tools seed it for repeatable games;
// its draws (seeded_draws.h) make a seed deal the same game in every build.
class Random {
  public:
    // A uniform integer in [low, high], both bounds included. When high is
    // below low the two are swapped.
    static int uniformInt(int low, int high);
    // A uniform float in [0, 1).
    static float uniformFloat();
    static void seed(std::uint32_t value);
    static std::mt19937& generator();
};

// The engine's random-integer function under its usual short name.
inline int random(int low, int high) {
    return Random::uniformInt(low, high);
}

}  // namespace engine
