/*
 * Checks that random integers cover a closed range, accept reversed bounds, and repeat when the
 * generator is seeded alike.
 */
#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(Random, ClosedRangeHitsBothBoundsAndNothingOutside) {
    engine::Random::seed(42);
    std::set<int> seen;
    // With six values, 2000 draws make missing one practically impossible, and the fixed seed
    // keeps the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::uniformInt(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(engine::Random::uniformInt(3, 3), 3);
    int swapped = engine::Random::uniformInt(5, 2);
    EXPECT_TRUE(swapped >= 2 && swapped <= 5);
}

TEST(Random, SeedingRepeatsTheSequence) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(engine::Random::uniformInt(0, 1000));
        return v;
    };
    engine::Random::seed(7);
    auto a = draw();
    engine::Random::seed(7);
    EXPECT_EQ(a, draw());
}

}  // namespace
