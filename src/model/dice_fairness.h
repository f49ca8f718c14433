#pragma once

#include <array>

// Whether the dice rolled so far look like fair dice: each face 1/6 of the
// dice, doubles 1/6 of the rolls, judged by Pearson's chi-square test at the
// 5 % level.
namespace model {

struct dice_fairness {
    // The share of the dice showing each face, 1..6, and of the rolls that
    // were doubles (0 before any roll).
    std::array<double, 6> face_share{};
    double doubles_share = 0;
    // The two statistics: faces (5 degrees of freedom) and doubles against
    // other rolls (1 degree).
    double faces_chi_square = 0;
    double doubles_chi_square = 0;
    // Either test falls beyond its 95 % critical value.
    bool unusual = false;
    // Too few rolls for the test to mean anything (fewer than 5 expected per
    // cell): no verdict.
    bool too_few = true;
};

// `faces` counts the dice (two per roll), `doubles` the rolls that were
// doubles, `rolls` the rolls. Negative counts read as 0.
dice_fairness judge_dice(const std::array<int, 6>& faces, int doubles, int rolls);

}  // namespace model
