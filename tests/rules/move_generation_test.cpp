/*
 * Sets up small positions by hand and checks the exact moves BoardPosition lists for them, along
 * with its bearing-off rules, die codes and handling of malformed input. The helpers rivalMoves
 * and userMoves hand a Position and a roll to the agent and return the list. A step reads as
 * source, destination, die code and hit flag; the rival moves towards higher points and the user
 * towards lower ones. Where a test goes on to takeAction, the HitRecord it returns is passed to
 * undoAction, and a snapshot taken beforehand shows whether the position came back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "rules/board_position.h"
#include "rules/position_builder.h"
#include "table/owner_id.h"

namespace {

using rules_testing::Position;
using rules_testing::rivalMoves;
using rules_testing::userMoves;
using Step = BackgammonMove::Step;

constexpr int kBar = BackgammonMove::BAR;
constexpr int kOff = BackgammonMove::REMOVED;
constexpr int kHit = BackgammonMove::HIT;
constexpr int kNoHit = BackgammonMove::NOHIT;

// Copies the three parts of the position, so a result taken before takeAction stays as it was
// while the agent moves on. The dice are left out.
std::tuple<BoardPosition::Stacks, BoardPosition::Stacks, BoardPosition::Stacks> snapshot(
    const BoardPosition& agent) {
    return {agent.board, agent.bar, agent.removed};
}

// Rival: one runner on 10, fourteen on 17; the user holds 21, 22 and 23, so
// from 17 nothing moves and the runner can never play both a 5 and a 6.
Position runnerBlockedPosition() {
    Position p;
    // A 6 takes the runner to 16 and a 5 takes it to 15; the die left would then carry it to 21
    // either way, which is held.
    p.on(OWNER_RIVAL, 10, 1).on(OWNER_RIVAL, 17, 14);
    p.on(OWNER_USER, 21, 2).on(OWNER_USER, 22, 2).on(OWNER_USER, 23, 2).on(OWNER_USER, 5, 9);
    return p;
}

TEST(MoveGeneration, NewAgentHoldsNoPosition) {
    BoardPosition agent;
    EXPECT_TRUE(agent.board.empty());
    EXPECT_TRUE(agent.bar.empty());
    EXPECT_TRUE(agent.removed.empty());
    EXPECT_TRUE(agent.dice.empty());
    EXPECT_FALSE(agent.hasPosition());
    // With no position loaded there are no stacks to look into, so these queries have to refuse
    // before they use a point or bar index.
    EXPECT_FALSE(agent.canEnterPieceFromBarToBoard(3, OWNER_USER));
    EXPECT_FALSE(agent.isValidMove(OWNER_RIVAL, 0, 3));
    EXPECT_EQ(agent.takeAction(BackgammonMove{{{0, 3, 10, kNoHit}}}, OWNER_RIVAL), HitRecord{});
}

TEST(MoveGeneration, OnlyTheLargerDieWhenBothCannotBePlayed) {
    BoardPosition agent;
    Position p = runnerBlockedPosition();
    // The 6 is the only legal choice in both rolls. Its code follows its place in the roll: 10
    // when it comes first, 100 when it comes second.
    for (auto [first, second, code] : {std::tuple{6, 5, 10}, std::tuple{5, 6, 100}}) {
        const auto moves = rivalMoves(agent, p, first, second);
        ASSERT_EQ(moves.size(), 1u) << first << "-" << second;
        EXPECT_EQ(moves[0].steps, (std::vector<Step>{{10, 16, code, kNoHit}}));
    }
    // Block the 6 as well: then only the 5 is left to play.
    p.on(OWNER_USER, 16, 2).on(OWNER_USER, 5, 7);
    // on() replaces a stack, so point 5 drops from nine checkers to seven and the user still has
    // 15. The 5 is the second die here, hence code 100.
    const auto moves = rivalMoves(agent, p, 6, 5);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].steps, (std::vector<Step>{{10, 15, 100, kNoHit}}));
}

TEST(MoveGeneration, DoublesPlayAsManyStepsAsPossible) {
    struct Case {
        int blockedPoint;
        std::vector<Step> expected;
    };
    // The block on 19 holds the fourteen on 17, so only the runner moves. With 18 blocked it goes
    // to 12, 14 and 16 and stops after three steps; blocks on 16 and 14 stop it after two and one.
    // The first two steps of a double carry code 10, the third 100.
    const Case cases[] = {
        {18, {{10, 12, 10, kNoHit}, {12, 14, 10, kNoHit}, {14, 16, 100, kNoHit}}},
        {16, {{10, 12, 10, kNoHit}, {12, 14, 10, kNoHit}}},
        {14, {{10, 12, 10, kNoHit}}},
    };
    for (const Case& c : cases) {
        Position p;
        p.on(OWNER_RIVAL, 10, 1).on(OWNER_RIVAL, 17, 14);
        p.on(OWNER_USER, 19, 2).on(OWNER_USER, c.blockedPoint, 2).on(OWNER_USER, 2, 11);
        BoardPosition agent;
        const auto moves = rivalMoves(agent, p, 2, 2);
        ASSERT_EQ(moves.size(), 1u) << "blocked " << c.blockedPoint;
        EXPECT_EQ(moves[0].steps, c.expected) << "blocked " << c.blockedPoint;
    }
}

TEST(MoveGeneration, TwoOnTheBarEnterOnlyWithTheOpenDie) {
    Position p;
    // The rival enters on point die minus 1: the 5 needs point 4, which is held, and the 3 needs
    // point 2, which is open. One checker then still waits on the bar, so the thirteen on 11 may
    // not use the 5, although 16 is open.
    p.onBar(OWNER_RIVAL, 2).on(OWNER_RIVAL, 11, 13);
    p.on(OWNER_USER, 4, 2).on(OWNER_USER, 12, 13);
    BoardPosition agent;
    const auto moves = rivalMoves(agent, p, 5, 3);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].steps, (std::vector<Step>{{kBar, 2, 100, kNoHit}}));
    EXPECT_EQ(agent.bar, p.bar);
}

TEST(MoveGeneration, LastCheckerHomeThenBearsOffInTheSameMove) {
    Position p;
    // The rival's home is 18 to 23, so bearing off becomes legal only once the 2 has brought the
    // checker from 16 to 18. The 4 then takes one off exactly, since 20 + 4 = 24. Other moves are
    // legal too, so the test searches for this one.
    p.on(OWNER_RIVAL, 16, 1).on(OWNER_RIVAL, 20, 14);
    p.on(OWNER_USER, 2, 15);
    BoardPosition agent;
    const auto moves = rivalMoves(agent, p, 2, 4);
    const BackgammonMove wanted{{{16, 18, 10, kNoHit}, {20, kOff, 100, kNoHit}}};
    EXPECT_NE(std::find_if(moves.begin(), moves.end(),
                           [&](const BackgammonMove& m) { return m.steps == wanted.steps; }),
              moves.end());
}

TEST(MoveGeneration, LargerDieBearsOffOnlyTheRearmostChecker) {
    BoardPosition agent;
    Position p;
    p.on(OWNER_USER, 3, 5).on(OWNER_USER, 1, 5).restOff(OWNER_USER).on(OWNER_RIVAL, 20, 15);
    p.loadInto(agent);
    // A user checker on point p leaves exactly with die p + 1, so point 3 needs a 4. A 6 works
    // there too because 4 and 5 are empty, a 2 only reaches point 1, and a 6 may not take the
    // checker on 1 while 3 is occupied.
    EXPECT_TRUE(agent.allowedToRemovePiecesFromBoard(OWNER_USER));
    EXPECT_TRUE(agent.canRemovePieceFromBoard(OWNER_USER, 6, 3));
    EXPECT_TRUE(agent.canRemovePieceFromBoard(OWNER_USER, 4, 3));
    EXPECT_FALSE(agent.canRemovePieceFromBoard(OWNER_USER, 2, 3));
    EXPECT_FALSE(agent.canRemovePieceFromBoard(OWNER_USER, 6, 1));
    // One checker on 4 or 5 means point 3 is no longer the rearmost. restOff runs again because
    // the extra checker lowers the number borne off from five to four.
    for (int farther : {4, 5}) {
        Position q = p;
        q.on(OWNER_USER, farther, 1).restOff(OWNER_USER);
        q.loadInto(agent);
        EXPECT_FALSE(agent.canRemovePieceFromBoard(OWNER_USER, 6, 3)) << farther;
    }
    // Point 6 lies just outside the user's home of 0 to 5, so a single checker there forbids
    // bearing off altogether.
    Position outside = p;
    outside.on(OWNER_USER, 6, 1).restOff(OWNER_USER);
    outside.loadInto(agent);
    EXPECT_FALSE(agent.allowedToRemovePiecesFromBoard(OWNER_USER));
}

TEST(MoveGeneration, HitsLiftDuringEnumerationAndLandOnTheBarWhenTaken) {
    Position p = Position::start();
    // One of the five checkers on point 5 stands on 3 instead, which gives the rival's two on 0 a
    // lone checker to hit with the 3.
    p.on(OWNER_USER, 3, 1).on(OWNER_USER, 5, 4);
    BoardPosition agent;
    const auto moves = rivalMoves(agent, p, 3, 1);
    EXPECT_EQ(agent.bar, p.bar);
    EXPECT_EQ(agent.board, p.board);
    const auto hitting = std::find_if(moves.begin(), moves.end(), [](const BackgammonMove& m) {
        return m.steps.size() == 2 && m.steps[0][1] == 3 && m.steps[0][3] == kHit;
    });
    ASSERT_NE(hitting, moves.end());

    const auto before = snapshot(agent);
    const HitRecord hits = agent.takeAction(*hitting, OWNER_RIVAL);
    // Slot 0 marks the hit made by the first step; the second step hits nothing.
    EXPECT_EQ(hits, (HitRecord{1, 0, 0, 0}));
    EXPECT_EQ(agent.bar[OWNER_USER], std::vector<int>{OWNER_USER});
    agent.undoAction(*hitting, OWNER_RIVAL, hits);
    EXPECT_EQ(snapshot(agent), before);
}

TEST(MoveGeneration, PlayerListsForTheDiceLeft) {
    BoardPosition agent;
    const Position p = Position::start();
    // The last argument holds the dice still to be played, so an empty one gives no moves even
    // though 6-4 was rolled.
    EXPECT_TRUE(userMoves(agent, p, 6, 4, {}).empty());
    const auto oneDie = userMoves(agent, p, 6, 4, {4});
    ASSERT_FALSE(oneDie.empty());
    for (const auto& m : oneDie) {
        ASSERT_EQ(m.steps.size(), 1u);
        EXPECT_EQ(m.steps[0][0] - m.steps[0][1], 4);
    }
    // The one die left is played or nothing is: no other die stands in.
    Position blocked;
    // All fifteen stand on 23: the 4 lands on the held point 19, the 6 on the open 17. With both
    // dice left the single move is 23 to 17 to 13, since the 4 can only follow the 6.
    blocked.on(OWNER_USER, 23, 15).on(OWNER_RIVAL, 19, 2).on(OWNER_RIVAL, 0, 13);
    EXPECT_TRUE(userMoves(agent, blocked, 6, 4, {4}).empty());
    EXPECT_EQ(userMoves(agent, blocked, 6, 4, {6}).size(), 1u);
    EXPECT_EQ(userMoves(agent, blocked, 6, 4, {6, 4}).size(), 1u);

    const auto doubles = userMoves(agent, p, 3, 3, {3, 3});
    ASSERT_FALSE(doubles.empty());
    for (const auto& m : doubles) {
        EXPECT_EQ(m.steps.size(), 2u);
    }
}

TEST(MoveGeneration, BothDiceOrdersListTheSamePositionOnce) {
    Position p;
    p.on(OWNER_RIVAL, 0, 15).on(OWNER_USER, 23, 15);
    BoardPosition agent;
    const auto moves = rivalMoves(agent, p, 3, 5);
    // One checker moves 3 then 5, or 5 then 3, or two checkers move: 0->3 and
    // 0->5 in either order. Each ordering is its own entry.
    ASSERT_EQ(moves.size(), 4u);
    // Entries are compared by index, which fixes the order as well: the moves that begin with the
    // 3, then those that begin with the 5, and the lower second source first within each pair.
    EXPECT_EQ(moves[0].steps, (std::vector<Step>{{0, 3, 10, kNoHit}, {0, 5, 100, kNoHit}}));
    EXPECT_EQ(moves[1].steps, (std::vector<Step>{{0, 3, 10, kNoHit}, {3, 8, 100, kNoHit}}));
    EXPECT_EQ(moves[2].steps, (std::vector<Step>{{0, 5, 100, kNoHit}, {0, 3, 10, kNoHit}}));
    EXPECT_EQ(moves[3].steps, (std::vector<Step>{{0, 5, 100, kNoHit}, {5, 8, 10, kNoHit}}));
}

TEST(MoveGeneration, DieCodes) {
    BoardPosition agent;
    agent.dice = {5, 3};
    // The code comes from the agent's own dice, not from the place in the list passed in: the list
    // {3} still gives 100. A 4 that was not rolled, or a side that is neither player, gives -1.
    EXPECT_EQ(agent.whichDieIsConsumed(OWNER_RIVAL, 5, {5, 3}, 0), 10);
    EXPECT_EQ(agent.whichDieIsConsumed(OWNER_RIVAL, 3, {5, 3}, 1), 100);
    EXPECT_EQ(agent.whichDieIsConsumed(OWNER_USER, 3, {3}, 0), 100);
    EXPECT_EQ(agent.whichDieIsConsumed(OWNER_USER, 4, {4}, 0), -1);
    EXPECT_EQ(agent.whichDieIsConsumed(2, 5, {5, 3}, 0), -1);
    agent.dice = {4, 4};
    // Both dice of a double look alike, so the index decides the code.
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(agent.whichDieIsConsumed(OWNER_RIVAL, 4, {4, 4, 4, 4}, index),
                  index < 2 ? 10 : 100);
    }
    EXPECT_EQ(agent.whichDieIsConsumed(OWNER_RIVAL, 4, {4, 4}, 1), 10);
    EXPECT_EQ(agent.whichDieIsConsumed(OWNER_RIVAL, 4, {4, 4, 4, 4, 4}, 4), -1);
    EXPECT_EQ(agent.whichDieIsConsumed(OWNER_RIVAL, 4, {}, 0), -1);
}

TEST(MoveGeneration, MalformedInputGivesNoMovesAndNoHarm) {
    const Position start = Position::start();
    BoardPosition agent;
    const std::vector<BoardPosition::Dice> badRolls = {{}, {3}, {0, 2}, {7, 1}, {-1, 4}, {3, 1, 2}};
    for (const auto& roll : badRolls) {
        EXPECT_TRUE(agent.rollDiceOver(roll, start.board, start.bar, start.removed).empty());
        EXPECT_TRUE(
            agent.rollDiceOverForPlayer(roll, roll, start.board, start.bar, start.removed).empty());
    }
    // The 9 was never rolled, so the whole request is refused, the playable 3 included.
    EXPECT_TRUE(userMoves(agent, start, 3, 1, {3, 9}).empty());

    // Read-outs of the wrong shape are cut or padded to the table's shape.
    const BoardPosition::Stacks shortBoard(5, std::vector<int>{OWNER_RIVAL});
    const BoardPosition::Stacks longBars(7, std::vector<int>{OWNER_USER});
    const auto moves = agent.rollDiceOver({2, 1}, shortBoard, longBars, {});
    EXPECT_TRUE(agent.hasPosition());
    EXPECT_EQ(agent.board.size(), 24u);
    EXPECT_EQ(agent.bar.size(), 2u);
    EXPECT_EQ(agent.removed.size(), 2u);
    EXPECT_FALSE(moves.empty());

    // Steps that name no place, or start from an empty one, are passed over.
    start.loadInto(agent);
    const BackgammonMove wild{{{40, 3, 10, kNoHit},
                               {kBar, 3, 10, kNoHit},
                               {9, -4, 10, kNoHit},
                               {0, 2, 10, kNoHit},
                               {0, 3, 10, kNoHit}}};
    // 40 and -4 are no points and the bar is empty at the start, so the first three steps do
    // nothing; the last two move both rival checkers off point 0. Undo gets the same five steps
    // and must pass over the same three.
    const auto before = snapshot(agent);
    const HitRecord hits = agent.takeAction(wild, OWNER_RIVAL);
    EXPECT_EQ(agent.board[2], std::vector<int>{OWNER_RIVAL});
    agent.undoAction(wild, OWNER_RIVAL, hits);
    EXPECT_EQ(snapshot(agent), before);
    EXPECT_EQ(agent.takeAction(wild, 5), HitRecord{});
    BoardPosition::MoveList out;
    // Five dice or a negative index must add nothing to the list.
    agent.findMoves({1, 2, 3, 4, 5}, 0, BackgammonMove{}, out, OWNER_RIVAL);
    agent.findMoves({1, 2}, -1, BackgammonMove{}, out, OWNER_RIVAL);
    EXPECT_TRUE(out.empty());
}

}  // namespace
