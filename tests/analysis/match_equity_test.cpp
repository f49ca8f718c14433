#include "analysis/match_equity.h"

#include <gtest/gtest.h>

#include "analysis/match_score.h"

namespace {

using analysis::MatchEquityTable;

TEST(MatchEquity, IsSymmetricAndEvenAtEqualScores) {
    const MatchEquityTable& met = MatchEquityTable::standard();
    for (int a = 1; a <= MatchEquityTable::kMaxAway; ++a) {
        for (int b = 1; b <= MatchEquityTable::kMaxAway; ++b) {
            for (bool crawfordPlayed : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << a << "-away " << b << "-away " << crawfordPlayed);
                EXPECT_NEAR(met.winningChance(a, b, crawfordPlayed) +
                                met.winningChance(b, a, crawfordPlayed),
                            1.0, 1e-12);
            }
        }
        EXPECT_NEAR(met.winningChance(a, a, false), 0.5, 1e-12);
    }
}

// Within each part of the table, needing more points never helps.
TEST(MatchEquity, MorePointsToGoNeverHelp) {
    const MatchEquityTable& met = MatchEquityTable::standard();
    for (int a = 2; a < MatchEquityTable::kMaxAway; ++a) {
        for (int b = 2; b <= MatchEquityTable::kMaxAway; ++b) {
            EXPECT_GE(met.preCrawford(a, b), met.preCrawford(a + 1, b));
        }
    }
    for (int b = 2; b < MatchEquityTable::kMaxAway; ++b) {
        EXPECT_LE(met.crawford(b), met.crawford(b + 1));
        EXPECT_LE(met.postCrawford(b), met.postCrawford(b + 1));
        EXPECT_GE(met.crawford(b), met.postCrawford(b));
    }
}

// The values the recursion gives by hand at a gammon rate of one in five.
TEST(MatchEquity, KnownScoresByHand) {
    const MatchEquityTable met(0.2);
    struct Case {
        int away;
        int opponentAway;
        bool crawfordPlayed;
        double chance;
    };
    const Case cases[] = {
        {1, 1, true, 0.5},  // double match point: one game for the match
        {1, 1, false, 0.5},
        {0, 3, false, 1.0},  // already won
        {4, 0, false, 0.0},  // already lost
        {1, 2, true, 0.5},   // trailer doubles, the leader's take and drop are equal
        {1, 3, true, 0.7},   // 1/2 + 1/2 (0.8 x 1/2): the trailer needs two games or a gammon
        {1, 2, false, 0.7},  // Crawford game: 1/2 + 1/2 (0.8 x 1/2 + 0.2 x 0)
        {2, 1, false, 0.3},
        {2, 2, false, 0.5},
        // 2-away 3-away: 1/2 (0.8 C(1,3) + 0.2) + 1/2 (0.8 x 1/2 + 0.2 x 0.3)
        {2, 3, false,
         0.5 * (0.8 * (0.5 + 0.5 * (0.8 * 0.5 + 0.2 * 0.5)) + 0.2) + 0.5 * (0.8 * 0.5 + 0.2 * 0.3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.away << "-away " << c.opponentAway << "-away");
        EXPECT_NEAR(met.winningChance(c.away, c.opponentAway, c.crawfordPlayed), c.chance, 1e-12);
    }
}

TEST(MatchEquity, ChancesOfAGameWeighEachResultAtTheScore) {
    const MatchEquityTable met(0.2);
    // 2-away 2-away, cube 2: any win wins the match, any loss loses it.
    const analysis::MatchScore even{2, 2, false, 2};
    EXPECT_NEAR(analysis::matchWinningChance({0.6f, 0.2f, 0.0f, 0.1f, 0.0f}, even, met), 0.6, 1e-6);
    // Money-like 25-away: a gammon is worth more than a single win.
    const analysis::MatchScore far{25, 25, false, 1};
    EXPECT_GT(analysis::matchWinningChance({0.5f, 0.3f, 0.0f, 0.0f, 0.0f}, far, met),
              analysis::matchWinningChance({0.5f, 0.0f, 0.0f, 0.0f, 0.0f}, far, met));
}

}  // namespace
