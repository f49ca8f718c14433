// The computer's choice made on its worker thread: the same choice the
// opponent makes in place, a question the match no longer asks answered
// by nobody, and a match left while the worker thinks.

#include "match/rival_thinker.h"

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "positions.h"
#include "rules/position_builder.h"

namespace {

using rules_testing::Position;

// The dice come by value and are moved into the question, so a caller can pass a braced pair such
// as {6, 1} or a case's own dice, which stay unchanged.
RivalQuestion questionOf(const Position& position, AIAgent::Dice dice, int level) {
    return {position.board, position.bar, position.removed, std::move(dice), level};
}

// Compares the steps, the near-tie flag and the runner-up, so a worker that found the same best
// move by another route to its runner-up still fails.
void expectSameChoice(const AIAgent::MoveChoice& worker, const AIAgent::MoveChoice& inPlace) {
    EXPECT_EQ(worker.best.steps, inPlace.best.steps);
    EXPECT_EQ(worker.nearTie, inPlace.nearTie);
    // This has to be an ASSERT: with a runner-up on one side alone, the dereference of
    // inPlace.runnerUp below would read an empty optional.
    ASSERT_EQ(worker.runnerUp.has_value(), inPlace.runnerUp.has_value());
    if (worker.runnerUp) {
        EXPECT_EQ(worker.runnerUp->steps, inPlace.runnerUp->steps);
    }
}

class RivalThinkerTest : public MatchSceneTest {};

TEST_F(RivalThinkerTest, ChoosesAsTheOpponentDoesInPlaceForEitherLandingOrder) {
    AIAgent inPlace;
    ASSERT_EQ(inPlace.initWithCheckpoint(GameScene::CHECKPOINT), 1);
    RivalThinker thinker(GameScene::CHECKPOINT);
    Position race;
    // The rival moves up the points and the user moves down, so rival checkers on 20 and 14 are
    // already past the user's on 3 and neither side can hit.
    race.on(OWNER_RIVAL, 20, 8).on(OWNER_RIVAL, 14, 7).on(OWNER_USER, 3, 15);
    Position bearingOff;
    bearingOff.on(OWNER_RIVAL, 22, 4).on(OWNER_RIVAL, 19, 3).restOff(OWNER_RIVAL);
    bearingOff.on(OWNER_USER, 5, 15);
    Position entering = Position::start();
    // One rival checker leaves point 0 for the bar, which keeps the number of rival checkers as it
    // was.
    entering.board[0].pop_back();
    entering.onBar(OWNER_RIVAL, 1);
    struct Case {
        const char* what;
        Position position;
        AIAgent::Dice dice;
        int level;
    };
    const Case cases[] = {
        {"opening, weakest level", Position::start(), {3, 1}, 0},
        {"opening, middle level", Position::start(), {6, 4}, 1},
        {"opening, strongest level", Position::start(), {5, 2}, 2},
        {"doubles", Position::start(), {4, 4}, 2},
        {"from the hit track", entering, {6, 2}, 0},
        {"pure race", race, {6, 5}, 1},
        {"bearing off", bearingOff, {4, 1}, 2},
        {"a level without a policy", Position::start(), {3, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RivalQuestion thrown = questionOf(c.position, c.dice, c.level);
        RivalQuestion landed = thrown;
        // The worker is asked before the order of the landed dice is known. With {3, 1} thrown,
        // the landed question holds {1, 3}, so the answer has to come from the second question;
        // with {4, 4} both are equal.
        std::swap(landed.dice[0], landed.dice[1]);
        thinker.ask({thrown, landed});
        const std::optional<AIAgent::MoveChoice> choice = thinker.take(landed);
        ASSERT_TRUE(choice.has_value());
        expectSameChoice(*choice, chooseRivalMove(inPlace, landed));
        // Levels 0 to 2 must give a move. Level 3 still gets an answer, but one without steps, so
        // "no policy" differs from "no answer".
        EXPECT_EQ(choice->best.steps.empty(), c.level > 2);
    }
}

TEST_F(RivalThinkerTest, AQuestionTheMatchNoLongerAsksGetsNoAnswer) {
    RivalThinker thinker(GameScene::CHECKPOINT);
    const RivalQuestion asked = questionOf(Position::start(), {6, 1}, 2);
    RivalQuestion moved = asked;
    moved.board[0].pop_back();
    moved.board[1].push_back(OWNER_RIVAL);
    thinker.ask({asked});
    // A take that matches nothing still discards what was asked, which is why the original
    // question fails on the next line too.
    EXPECT_FALSE(thinker.take(moved).has_value()) << "the position changed since";
    EXPECT_FALSE(thinker.take(asked).has_value()) << "the questions were used up";
    EXPECT_FALSE(thinker.take(asked).has_value()) << "nothing asked";
    thinker.ask({asked});
    thinker.ask({moved});
    EXPECT_FALSE(thinker.take(asked).has_value()) << "replaced by a later question";
    thinker.ask({asked});
    EXPECT_TRUE(thinker.take(asked).has_value());
}

// Without the cube, the closed-out user passes at once and the computer
// rolls: its dice are in the air and its worker thinks when the match goes.
TEST_F(RivalThinkerTest, AMatchLeftWhileTheComputerThinksGoesQuietly) {
    settings(7, false, false);
    savedMatch(positions::userClosedOut(), positions::userTurn());
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getActiveState(), RIVAL_TURN);
    // Read before the match is killed, so a late write by the worker or the landing dice shows up
    // as a difference.
    const std::string savedBefore = document("sg_board_layout.json", true);
    kill();
    // Two seconds of frames give a late answer the chance to arrive while no match exists.
    advance(2.0f);
    EXPECT_EQ(match(), nullptr);
    EXPECT_EQ(document("sg_board_layout.json", true), savedBefore)
        << "nothing of the computer's move lands after the match is gone";
}

}  // namespace
