#include <gtest/gtest.h>

#include "movegen_sample.h"
#include "platform/services/log.h"

namespace {

// The random games log every step they take back.
class MoveGenSignature : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::setQuiet(true); }
    void TearDown() override { engine::Log::setQuiet(false); }
};

// The benchmark's run, pinned: a change in the legal moves of any of its
// positions, in their number or in their order, changes one of these.
TEST_F(MoveGenSignature, TheBenchmarkRunIsUnchanged) {
    const auto samples =
        bgtool::movegenSamples(bgtool::kMoveGenBenchSeed, bgtool::kMoveGenBenchSamples);
    ASSERT_EQ(samples.size(), bgtool::kMoveGenBenchSamples);
    const bgtool::MoveGenSignature signature = bgtool::movegenSignature(samples);
    EXPECT_EQ(signature.sequences, 375377);
    EXPECT_EQ(signature.positionHash, 3527879583422916486u);
}

// The hash sees the order of the listed moves, not only their set.
TEST_F(MoveGenSignature, DependsOnTheSamplesAndTheirOrder) {
    auto samples = bgtool::movegenSamples(7, 50);
    const auto forward = bgtool::movegenSignature(samples);
    std::swap(samples.front(), samples.back());
    const auto swapped = bgtool::movegenSignature(samples);
    EXPECT_EQ(forward.sequences, swapped.sequences);
    EXPECT_NE(forward.positionHash, swapped.positionHash);
    EXPECT_NE(bgtool::movegenSignature(bgtool::movegenSamples(8, 50)).positionHash,
              forward.positionHash);
}

}  // namespace
