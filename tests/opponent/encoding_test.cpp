/*
 * Pins down the 294 inputs the agent gives its network: 146 for each side, then two that tell who
 * is to move. Positions are built, loaded into an agent and read back through extractFeatures. The
 * scoring tests use a tiny linear network instead, written to a temporary file and loaded before
 * the agent is given it, whose output shows which side scoreMove put on roll.
 */
#include <gtest/gtest.h>

#include <vector>

#include "network_fixture.h"
#include "rules/ai_agent.h"
#include "rules/position_builder.h"
#include "support/temp_dir.h"

namespace {

using rules_testing::Position;

// A side's block is 24 points of six units, 144 in all, then the bar unit and the borne-off unit:
// side 1, point 4 starts at 146 + 24 = 170.
std::vector<float> units(const std::vector<float>& inputs, int side, int point) {
    const auto first = inputs.begin() + side * 146 + point * 6;
    return {first, first + 6};
}

TEST(Encoding, StartingPositionBlocks) {
    AIAgent agent;
    Position::start().loadInto(agent);
    const std::vector<float> in = agent.extractFeatures(0);
    ASSERT_EQ(in.size(), 294u);
    const std::vector<float> two{1, 1, 0, 0, 0, 0}, three{1, 1, 1, 0, 0, 0}, five{1, 1, 1, 1, 1, 0},
        none(6, 0.0f);
    // Each side: two on its far point, five on its mid and six points, three on its eight.
    const int userPoints[4] = {23, 12, 7, 5};
    const int rivalPoints[4] = {0, 11, 16, 18};
    const std::vector<float>* expected[4] = {&two, &five, &three, &five};
    for (int side : {0, 1}) {
        const int* points = side == 0 ? userPoints : rivalPoints;
        for (int p = 0; p < 24; ++p) {
            const std::vector<float>* want = &none;
            for (int k = 0; k < 4; ++k) {
                if (points[k] == p) want = expected[k];
            }
            EXPECT_EQ(units(in, side, p), *want) << "side " << side << " point " << p;
        }
        EXPECT_EQ(in[static_cast<std::size_t>(side * 146 + 144)], 0.0f);
        EXPECT_EQ(in[static_cast<std::size_t>(side * 146 + 145)], 0.0f);
    }
    EXPECT_EQ(in[292], 1.0f);
    EXPECT_EQ(in[293], 0.0f);
    EXPECT_EQ(agent.extractFeatures(1)[293], 1.0f);
    EXPECT_EQ(agent.extractFeatures(1)[292], 0.0f);
}

TEST(Encoding, CountsBarAndBorneOffUnits) {
    AIAgent agent;
    Position p;
    p.on(OWNER_USER, 4, 7).on(OWNER_USER, 3, 1).onBar(OWNER_USER, 3).restOff(OWNER_USER);
    p.restOff(OWNER_RIVAL);
    p.loadInto(agent);
    const std::vector<float> in = agent.extractFeatures(1);
    // Seven checkers: five units at 1, and the sixth holds the 7 - 5 = 2 beyond them.
    EXPECT_EQ(units(in, 0, 4), (std::vector<float>{1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(units(in, 0, 3), (std::vector<float>{1, 0, 0, 0, 0, 0}));
    // A point held by the other side is six zeros in this side's block.
    EXPECT_EQ(units(in, 1, 4), std::vector<float>(6, 0.0f));
    // The bar counts by halves, 3 / 2 = 1.5. The user's other 15 - 7 - 1 - 3 = 4 checkers are off,
    // 4 of 15.
    EXPECT_FLOAT_EQ(in[144], 1.5f);
    EXPECT_FLOAT_EQ(in[145], 4.0f / 15.0f);
    EXPECT_FLOAT_EQ(in[290], 0.0f);
    EXPECT_FLOAT_EQ(in[291], 1.0f);
}

TEST(Encoding, NewAgentEncodesAnEmptyTable) {
    const AIAgent agent;
    const std::vector<float> in = agent.extractFeatures(0);
    ASSERT_EQ(in.size(), 294u);
    float sum = 0.0f;
    for (float v : in) sum += v;
    // Without checkers on points, bar or off, the side-to-move unit is the one input left.
    EXPECT_EQ(sum, 1.0f);
}

// A network of 0.1 + 0.2 x[292] tells which side-to-move unit scoring set.
class ScoringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string path = dir.path() + "side.net";
        ASSERT_TRUE(opponent_testing::writeLinearNetwork(path, 0.1f, {{292, 0.2f}}));
        ASSERT_TRUE(network.load(path));
        agent.useEvaluator(network);
    }
    testing_support::TempWritableDir dir;
    NetworkEvaluator network;
    AIAgent agent;
};

TEST_F(ScoringTest, RivalMoveIsRatedWithTheUserToMoveAndUserMoveTheReverse) {
    Position p = Position::start();
    p.loadInto(agent);
    BackgammonMove rival;
    rival.appendMove({0, 3, 10, BackgammonMove::NOHIT});
    // User to move next: x[292] = 1, so v = 0.1 + 0.2 = 0.3. That is the rival's score as it
    // stands, while the user's is 1 - v.
    EXPECT_NEAR(agent.scoreMove(rival, 1), 0.3f, 1e-6f);
    BackgammonMove user;
    user.appendMove({23, 20, 10, BackgammonMove::NOHIT});
    // Rival to move next: x[292] = 0, so v = 0.1 and the user's score is 0.9.
    EXPECT_NEAR(agent.scoreMove(user, 0), 0.9f, 1e-6f);
}

TEST_F(ScoringTest, PositionIsRestoredAfterScoringAHit) {
    Position p;
    p.on(OWNER_RIVAL, 0, 2).on(OWNER_USER, 3, 1).on(OWNER_USER, 10, 14).restOff(OWNER_RIVAL);
    p.loadInto(agent);
    // Copies taken before scoring: the hit touches both sides' stacks on point 3 and the bar, and
    // all of that must be back afterwards.
    const auto board = agent.board;
    const auto bar = agent.bar;
    const auto removed = agent.removed;
    BackgammonMove hit;
    hit.appendMove({0, 3, 10, BackgammonMove::HIT});
    agent.scoreMove(hit, 1);
    EXPECT_EQ(agent.board, board);
    EXPECT_EQ(agent.bar, bar);
    EXPECT_EQ(agent.removed, removed);
}

}  // namespace
