#include <gtest/gtest.h>

#include "duel.h"
#include "pubeval.h"
#include "rules/ai_agent.h"
#include "rules/fallback_evaluator.h"
#include "rules/position_builder.h"

namespace {

using rules_testing::Position;

struct Opening {
    int d1;
    int d2;
    int point;  // the rival point the move makes with two checkers
};

// Without a network the opponent still makes the points every player makes
// with these opening rolls: the 5 point with 3-1, the bar point with 6-1,
// the 4 point with 4-2 and the 3 point with 5-3.
TEST(Fallback, MakesTheClassicOpeningPoints) {
    AIAgent agent;
    ASSERT_FALSE(agent.hasNetwork());
    const Position start = Position::start();
    for (const Opening& o :
         {Opening{3, 1, 19}, Opening{6, 1, 17}, Opening{4, 2, 20}, Opening{5, 3, 21}}) {
        SCOPED_TRACE(::testing::Message() << o.d1 << "-" << o.d2);
        const auto moves = rules_testing::rivalMoves(agent, start, o.d1, o.d2);
        const BackgammonMove move = agent.getActionConsideringIncludedRules(
            moves, start.board, start.bar, start.removed, {o.d1, o.d2}, 1);
        agent.takeAction(move, 1);
        EXPECT_EQ(agent.board[static_cast<std::size_t>(o.point)], (std::vector<int>{1, 1}));
    }
}

TEST(Fallback, HitsALooseBlotInItsHomeBoard) {
    AIAgent agent;
    Position p = Position::start();
    p.on(OWNER_USER, 5, 4).on(OWNER_USER, 20, 1);  // a user blot on the rival's 4 point
    const auto moves = rules_testing::rivalMoves(agent, p, 2, 1);
    const BackgammonMove move =
        agent.getActionConsideringIncludedRules(moves, p.board, p.bar, p.removed, {2, 1}, 1);
    bool hits = false;
    for (const auto& s : move.steps) hits = hits || s[3] == BackgammonMove::HIT;
    EXPECT_TRUE(hits);
}

TEST(Fallback, ValuesStayInsideZeroToOneOnRealPositions) {
    AIAgent agent;
    FallbackEvaluator fallback;
    train::PubevalPicker a;
    train::PubevalPicker b;
    int seen = 0;
    train::runDuel(a, b, 2, 3, [&](const train::MoneyGame& game, const AIAgent::Dice&, int side) {
        const float v = fallback.evaluateOne(networkInputKeyOf(game.rules(), side)).value;
        EXPECT_GT(v, 0.0f);
        EXPECT_LT(v, 1.0f);
        ++seen;
    });
    EXPECT_GT(seen, 50);
    EXPECT_EQ(fallback.evaluateOne(networkInputKeyOf(agent, 0)).value, 0.5f);
}

}  // namespace
