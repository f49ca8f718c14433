/*
 * Builds the table of distinct rolls on the first call and returns the same one afterwards.
 */
#include "rules/weighted_rolls.h"

#include "table/board_geometry.h"

const std::vector<WeightedRoll>& allRolls() {
    static const std::vector<WeightedRoll> rolls = [] {
        std::vector<WeightedRoll> out;
        for (int a = 1; a <= table::geometry::kHighestDie; ++a) {
            // Starting at a lists 1-2 but not 2-1, so a mixed roll stands for two throws: 6 + 15 *
            // 2 = 36.
            for (int b = a; b <= table::geometry::kHighestDie; ++b) {
                const int throws = a == b ? 1 : 2;
                out.push_back({{a, b}, static_cast<float>(throws) / 36.0f, throws});
            }
        }
        return out;
    }();
    return rolls;
}
