/*
 * Turns a total of experience into a level, the progress inside it and what that level needs. The
 * cost of each level comes from a quadratic curve, summed once into a table that the lookup then
 * searches.
 */
#include <array>

#include "model/convert.h"
#include "model/level_info.h"
#include "model/unsigned_truncation.h"

namespace convert {

namespace {

constexpr int kLevels = model::kLevelCount;

struct level_table {
    // Experience each level needs, and the running totals.
    std::array<unsigned int, kLevels> per_level{};
    std::array<unsigned int, kLevels> cumulative{};
};

const level_table& table() {
    // Built on the first call and kept. Index 0 costs nothing, so index k holds the cost of level
    // k and cumulative[k] the total that completes it.
    static const level_table built = [] {
        level_table t;
        unsigned int total = 0;
        for (int i = 0; i < kLevels; ++i) {
            t.per_level[i] = calculate_level(static_cast<float>(i), 0, 3001.0f, 200.0f);
            total += t.per_level[i];
            t.cumulative[i] = total;
        }
        return t;
    }();
    return built;
}

model::level_info lookup(unsigned int xp) {
    const level_table& t = table();
    if (xp == 0) {
        return {1, 0, static_cast<int>(t.per_level[1])};
    }
    if (xp >= t.cumulative[kLevels - 1]) {
        // The last level shows a full bar however far beyond it the player is.
        return {kLevels, 1, 1};
    }
    int k = 1;
    // Stops inside the array because xp is below the last total here.
    while (t.cumulative[k] < xp) {
        ++k;
    }
    const auto progress = static_cast<int>(xp - t.cumulative[k - 1]);
    const auto requirement = static_cast<int>(t.per_level[k]);
    // A total that exactly completes level k shows as level k + 1 with an empty bar. Here k is at
    // most kLevels - 2, so k + 1 is a valid index.
    if (progress == requirement) {
        return {k + 1, 0, static_cast<int>(t.per_level[k + 1])};
    }
    return {k, progress, requirement};
}

}  // namespace

// Computes b + c * m * (2 - m) with m = a / d, which climbs ever more slowly up to a = d. For a =
// 100, b = 0, c = 3001 and d = 200, m is 0.5 and the value before truncation is 2250.75.
unsigned int calculate_level(float a, int b, float c, float d) {
    const float m = a / d;
    return model::truncate_to_uint32(static_cast<float>(b) + (m * -c) * (m - 2.0f));
}

model::level_info xp_to_level(unsigned int xp) {
    const model::level_info result = lookup(xp);
    result.print();
    return result;
}

}  // namespace convert
