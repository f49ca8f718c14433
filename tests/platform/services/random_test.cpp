#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "platform/services/seeded_draws.h"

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

// The generator with its default seed (5489) gives 3499211612 and then
// 581869302 (its first outputs); its 10,000th output is 4123659995 (the
// value the C++ standard requires). Every expected value below is worked
// out by hand from those outputs, so the draws are the same in every build
// whatever its library's own distributions do.
struct ReferenceDraw {
    const char* what;
    std::function<double(std::mt19937&)> draw;
    double expected;
    int outputsUsed;
};

TEST(SeededDraws, GiveTheValuesWorkedOutFromTheGeneratorsKnownOutputs) {
    using namespace engine::seeded;
    const ReferenceDraw cases[] = {
        // 3499211612 = 6 * 583201935 + 2
        {"a die", [](std::mt19937& g) { return between(g, 1, 6); }, 3, 1},
        // 3499211612 = 2 * 1749605806
        {"a coin", [](std::mt19937& g) { return between(g, 0, 1); }, 0, 1},
        // 3499211612 = 1000 * 3499211 + 612
        {"one of 1000", [](std::mt19937& g) { return between(g, 1, 1000); }, 613, 1},
        // Every output is taken as it is: 3499211612 - 2^31
        {"the whole int range", [](std::mt19937& g) { return between(g, INT_MIN, INT_MAX); },
         1351727964, 1},
        // 3 * 2^30 whole values fit exactly once below 2^32 and the rest is
        // refused: 3499211612 is past 3221225472, so 581869302 is drawn.
        {"a refused output", [](std::mt19937& g) { return below(g, 3221225472u); }, 581869302, 2},
        // 3499211612 >> 8 = 13668795
        {"a float in [0, 1)", [](std::mt19937& g) { return unitFloat(g); }, 13668795 * 0x1p-24, 1},
        // 3499211612 >> 5 = 109350362 and 581869302 >> 6 = 9091707
        {"a double in [0, 1)", [](std::mt19937& g) { return unitDouble(g); },
         (109350362 * 0x1p26 + 9091707) * 0x1p-53, 2},
        // 4123659995 = 6 * 687276665 + 5, after 9,999 outputs passed over
        {"the 10,000th output as a die",
         [](std::mt19937& g) {
             g.discard(9999);
             return between(g, 1, 6);
         },
         6, 10000},
    };
    for (const ReferenceDraw& c : cases) {
        std::mt19937 source;
        EXPECT_EQ(c.draw(source), c.expected) << c.what;
        std::mt19937 advanced;
        advanced.discard(static_cast<unsigned long long>(c.outputsUsed));
        EXPECT_TRUE(source == advanced) << c.what << ": not " << c.outputsUsed << " outputs used";
    }
    std::mt19937 known;
    EXPECT_EQ(known(), 3499211612u);
    known.discard(9998);
    EXPECT_EQ(known(), 4123659995u);
}

TEST(SeededDraws, ShuffleSwapsFromTheBackWithTheWorkedOutPartners) {
    // From the back: 3499211612 % 4 = 0 swaps the last with the first,
    // 581869302 % 3 = 0 the third with the first, 3890346734 % 2 = 0 the
    // second with the first.
    std::vector<int> order{0, 1, 2, 3};
    std::mt19937 source;
    engine::seeded::shuffle(order.begin(), order.end(), source);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0}));
    std::vector<int> one{7};
    engine::seeded::shuffle(one.begin(), one.end(), source);
    engine::seeded::shuffle(one.begin(), one.begin(), source);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(SeededDraws, TheRandomServiceDrawsThroughThem) {
    engine::Random::seed(5489);
    EXPECT_EQ(engine::Random::uniformInt(6, 1), 3);
    EXPECT_EQ(engine::Random::uniformFloat(), static_cast<float>(581869302u >> 8) * 0x1p-24f);
}

TEST(SeededDraws, EveryFaceComesAboutEquallyOftenAndFloatsStayBelowOne) {
    std::mt19937 source(20270104);
    std::vector<int> faces(6);
    constexpr int kThrows = 60000;
    for (int i = 0; i < kThrows; ++i) ++faces[engine::seeded::between(source, 1, 6) - 1];
    // Chi-square with 5 degrees of freedom; 20.5 is its 99.9 % point.
    double chiSquare = 0;
    for (const int count : faces) {
        const double off = count - kThrows / 6.0;
        chiSquare += off * off / (kThrows / 6.0);
    }
    EXPECT_LT(chiSquare, 20.5);
    float highest = 0;
    for (int i = 0; i < 100000; ++i) highest = std::max(highest, engine::seeded::unitFloat(source));
    EXPECT_LT(highest, 1.0f);
    EXPECT_GT(highest, 0.999f);
}

}  // namespace
