#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

// Bounded draws from a seeded MT19937 that come out the same in every build.
//
// The generator's output is fixed by the C++ standard, but the standard
// distributions (uniform_int_distribution, uniform_real_distribution,
// shuffle) are each library's own: libstdc++ and libc++ turn the same
// outputs into different dice, so one seed would deal one game on the
// desktop and another in the browser. Every draw the game and its tools
// make from a seed goes through these instead, which read the raw 32-bit
// outputs only.
namespace engine::seeded {

// A whole number in [0, count), count from 1 to 2^32, each equally likely:
// the output modulo count, where outputs from the last, incomplete run of
// count values below 2^32 are drawn again.
inline std::uint32_t below(std::mt19937& source, std::uint64_t count) {
    constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;
    const std::uint64_t accepted = kOutputs - kOutputs % count;
    for (;;) {
        const std::uint64_t output = source();
        if (output < accepted) return static_cast<std::uint32_t>(output % count);
    }
}

// A whole number in [low, high], both included; low must not exceed high.
inline int between(std::mt19937& source, int low, int high) {
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - std::int64_t{low} + 1);
    return static_cast<int>(std::int64_t{low} + below(source, count));
}

// A float in [0, 1): the output's top 24 bits, the float's whole precision,
// so every value is exact and 1 is never reached.
inline float unitFloat(std::mt19937& source) {
    return static_cast<float>(source() >> 8) * 0x1p-24f;
}

// A double in [0, 1) from two outputs: 27 bits of the first and 26 of the
// second, the double's 53 bits of precision.
inline double unitDouble(std::mt19937& source) {
    const std::uint32_t high = source() >> 5;
    const std::uint32_t low = source() >> 6;
    return (static_cast<double>(high) * 0x1p26 + static_cast<double>(low)) * 0x1p-53;
}

// The elements in a random order, every order equally likely (Fisher and
// Yates: from the back, each element swapped with one at or before it).
template <typename RandomIt>
void shuffle(RandomIt first, RandomIt last, std::mt19937& source) {
    const auto count = static_cast<std::size_t>(std::distance(first, last));
    for (std::size_t i = count; i > 1; --i) {
        using std::swap;
        swap(first[static_cast<std::ptrdiff_t>(i - 1)],
             first[static_cast<std::ptrdiff_t>(below(source, i))]);
    }
}

}  // namespace engine::seeded
