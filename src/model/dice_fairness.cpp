/*
 * Tests the dice totals of many rolls against what fair dice would give, once for the six faces
 * and once for doubles against all other rolls. Both statistics are sums of squared deviations
 * over expected counts. A verdict needs large enough samples on both sides, so too_few overrides
 * either statistic.
 */
#include "model/dice_fairness.h"

#include <algorithm>

namespace model {

namespace {

// The 95 % points of the chi-square distribution.
constexpr double kCritical5Degrees = 11.0705;
constexpr double kCritical1Degree = 3.8415;
// Expected count per cell below which the test is not used.
constexpr double kLeastExpected = 5;

}  // namespace

dice_fairness judge_dice(const std::array<int, 6>& faces, int doubles, int rolls) {
    dice_fairness judged;
    double dice = 0;
    for (const int count : faces) dice += std::max(count, 0);
    const double rolled = std::max(rolls, 0);
    // Capped at the number of rolls so that the count of other rolls below can't turn negative.
    const double doubled = std::clamp(doubles, 0, std::max(rolls, 0));
    if (dice > 0) {
        const double expected = dice / 6;
        for (std::size_t face = 0; face < faces.size(); ++face) {
            const double count = std::max(faces[face], 0);
            judged.face_share[face] = count / dice;
            judged.faces_chi_square += (count - expected) * (count - expected) / expected;
        }
    }
    if (rolled > 0) {
        judged.doubles_share = doubled / rolled;
        const double expectedDoubles = rolled / 6;
        const double expectedOthers = rolled - expectedDoubles;
        const double others = rolled - doubled;
        // With 36 rolls, 6 doubles are expected: 10 give 16/6 + 16/30 = 3.2, within the limit,
        // while 11 give 25/6 + 25/30 = 5.0, beyond it.
        judged.doubles_chi_square =
            (doubled - expectedDoubles) * (doubled - expectedDoubles) / expectedDoubles +
            (others - expectedOthers) * (others - expectedOthers) / expectedOthers;
    }
    judged.too_few = dice / 6 < kLeastExpected || rolled / 6 < kLeastExpected;
    judged.unusual = !judged.too_few && (judged.faces_chi_square > kCritical5Degrees ||
                                         judged.doubles_chi_square > kCritical1Degree);
    return judged;
}

}  // namespace model
