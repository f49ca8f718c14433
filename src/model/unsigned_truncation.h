#pragma once

#include <cstdint>
#include <limits>

namespace model {

// A single-precision value truncated toward zero to 32 unsigned bits.
// Converting a float outside that range is undefined, so values below zero
// (and NaN) give 0 and values beyond the top give the largest one.
inline std::uint32_t truncate_to_uint32(float value) {
    if (!(value > 0.0f)) {
        return 0;
    }
    if (value >= 4294967296.0f) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace model
