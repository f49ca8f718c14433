#include <gtest/gtest.h>

#include "model/dice_fairness.h"
#include "model/win_rate.h"

namespace {

TEST(WinRate, GivesTheWilsonIntervalFromTwentyGames) {
    const model::win_rate none = model::rate_of(0, 0);
    EXPECT_EQ(none.share, 0);
    EXPECT_FALSE(none.low.has_value());

    const model::win_rate few = model::rate_of(12, 19);
    EXPECT_NEAR(few.share, 12.0 / 19, 1e-12);
    EXPECT_FALSE(few.low.has_value());

    // Wilson at 95 %: 10 of 20 gives 0.299..0.701, 20 of 20 gives 0.839..1.
    const model::win_rate half = model::rate_of(10, 20);
    ASSERT_TRUE(half.low && half.high);
    EXPECT_NEAR(*half.low, 0.2993, 1e-4);
    EXPECT_NEAR(*half.high, 0.7007, 1e-4);
    const model::win_rate all = model::rate_of(20, 20);
    EXPECT_NEAR(*all.low, 0.8389, 1e-4);
    EXPECT_DOUBLE_EQ(*all.high, 1.0);

    // A damaged record claiming more wins than games.
    EXPECT_EQ(model::rate_of(30, 20).won, 20);
    EXPECT_EQ(model::rate_of(-3, -1).played, 0);
}

TEST(DiceFairness, JudgesFacesAndDoublesByChiSquare) {
    struct Case {
        std::array<int, 6> faces;
        int doubles;
        int rolls;
        bool tooFew;
        bool unusual;
    };
    const Case cases[] = {
        // Exactly as expected.
        {{200, 200, 200, 200, 200, 200}, 100, 600, false, false},
        // Within chance: chi-square 5 of 11.07 for the faces, doubles 110 of
        // 600 gives 1.2 of 3.84.
        {{190, 210, 220, 180, 200, 200}, 110, 600, false, false},
        // Sixes far too often: chi-square 71.4.
        {{100, 100, 100, 100, 100, 200}, 50, 350, false, true},
        // Doubles a quarter of the rolls: chi-square 30.
        {{200, 200, 200, 200, 200, 200}, 150, 600, false, true},
        // Too few rolls for any verdict.
        {{2, 2, 2, 2, 2, 10}, 1, 10, true, false},
    };
    for (const Case& c : cases) {
        const model::dice_fairness judged = model::judge_dice(c.faces, c.doubles, c.rolls);
        EXPECT_EQ(judged.too_few, c.tooFew) << c.rolls;
        EXPECT_EQ(judged.unusual, c.unusual)
            << judged.faces_chi_square << " " << judged.doubles_chi_square;
    }
    const model::dice_fairness within = model::judge_dice({190, 210, 220, 180, 200, 200}, 110, 600);
    EXPECT_NEAR(within.faces_chi_square, 5.0, 1e-9);
    EXPECT_NEAR(within.doubles_chi_square, 1.2, 1e-9);
    EXPECT_NEAR(within.face_share[2], 220.0 / 1200, 1e-12);
}

}  // namespace
