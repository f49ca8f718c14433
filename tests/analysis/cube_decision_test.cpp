#include "analysis/cube_decision.h"

#include <gtest/gtest.h>

namespace {

using analysis::CubeAction;
using analysis::CubeOwner;
using analysis::decideCube;

// Money play with the cube in the middle, by the chances of the side on roll
// (cube life 0.68).
TEST(CubeDecision, MoneyDecisionsByTable) {
    struct Case {
        const char* name;
        Chances chances;
        CubeAction action;
        bool take;
    };
    const Case cases[] = {
        {"even game", {0.50f, 0.0f, 0.0f, 0.0f, 0.0f}, CubeAction::NoDouble, true},
        {"too early", {0.65f, 0.0f, 0.0f, 0.0f, 0.0f}, CubeAction::NoDouble, true},
        {"in the window", {0.70f, 0.0f, 0.0f, 0.0f, 0.0f}, CubeAction::DoubleTake, true},
        {"past the take point", {0.80f, 0.0f, 0.0f, 0.0f, 0.0f}, CubeAction::DoublePass, false},
        {"gammons to play for", {0.85f, 0.60f, 0.0f, 0.0f, 0.0f}, CubeAction::TooGood, false},
        {"losing", {0.30f, 0.0f, 0.0f, 0.1f, 0.0f}, CubeAction::NoDouble, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const analysis::CubeDecision d = decideCube(c.chances, CubeOwner::Centred);
        EXPECT_EQ(d.action, c.action) << analysis::cubeActionName(d.action);
        EXPECT_EQ(d.take, c.take);
        EXPECT_EQ(d.doublePass, 1.0);
    }
}

TEST(CubeDecision, NobodyDoublesWithoutTheCube) {
    const Chances strong{0.70f, 0.05f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(decideCube(strong, CubeOwner::Centred).action, CubeAction::DoubleTake);
    EXPECT_EQ(decideCube(strong, CubeOwner::Opponent).action, CubeAction::NoDouble);
    // The Crawford game is played without the cube.
    const analysis::MatchScore crawford{3, 1, false, 1};
    EXPECT_EQ(decideCube(strong, CubeOwner::Centred, crawford).action, CubeAction::NoDouble);
}

TEST(CubeDecision, MatchScoresByTable) {
    struct Case {
        const char* name;
        analysis::MatchScore score;
        Chances chances;
        CubeAction action;
    };
    const Case cases[] = {
        // After the Crawford game the trailer doubles at once: it costs nothing.
        {"trailer after Crawford",
         {4, 1, true, 1},
         {0.5f, 0.05f, 0.0f, 0.1f, 0.0f},
         CubeAction::DoubleTake},
        // Needing one point, the leader has nothing to gain from the cube.
        {"leader after Crawford",
         {1, 4, true, 1},
         {0.6f, 0.1f, 0.0f, 0.1f, 0.0f},
         CubeAction::NoDouble},
        // Far from the end the match plays like money.
        {"long match, even",
         {25, 25, false, 1},
         {0.5f, 0.0f, 0.0f, 0.0f, 0.0f},
         CubeAction::NoDouble},
        {"long match, past the take point",
         {25, 25, false, 1},
         {0.85f, 0.0f, 0.0f, 0.0f, 0.0f},
         CubeAction::DoublePass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const analysis::CubeDecision d = decideCube(c.chances, CubeOwner::Centred, c.score);
        EXPECT_EQ(d.action, c.action) << analysis::cubeActionName(d.action);
        EXPECT_GE(d.noDouble, 0.0);
        EXPECT_LE(d.doublePass, 1.0);
    }
}

}  // namespace
