/*
 * Checks the backgammon table's rules by putting checkers on stacks, moving them with a list of
 * dice and reading back places, log and reports. Stacks 0 to 23 are the points, 24 and 25 the hit
 * tracks, 26 and 27 the collect tracks, the user's before the rival's. The user moves towards 0
 * and the rival towards 23. move() returns the dice it did not use, or the whole list when it
 * refuses; undo() takes back one step with the hit it made and returns that step's die.
 */
#include "table/board_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/services/log.h"
#include "table/plain_checker.h"

namespace {

using table::board_container;
using table::plain_checker;
using table::user_move;
using Dice = std::vector<int>;

class BoardContainerTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::setQuiet(true); }
    void TearDown() override { engine::Log::setQuiet(false); }

    // Puts `count` new checkers of the side on the stack; returns the top one.
    plain_checker* put(int side, unsigned stack, int count = 1) {
        // The count must be at least 1, since the checker returned below is the last one made.
        for (int i = 0; i < count; ++i) {
            checkers_.push_back(std::make_unique<plain_checker>(side));
            board.add(checkers_.back().get(), stack);
        }
        return checkers_.back().get();
    }

    // Fills the side's collect track up to `count` checkers.
    void collected(int side, int count) {
        put(side, board_container::collect_track_of(side), count);
    }

    // A log entry cut down to plain values, so that a test compares a whole log, order included,
    // in one expectation. The checker is compared by address.
    struct Logged {
        const table::checker_handle* checker;
        unsigned from;
        unsigned to;
        int die;
        bool operator==(const Logged&) const = default;
    };
    std::vector<Logged> log() const {
        std::vector<Logged> out;
        for (const user_move& m : board.moves) {
            out.push_back({m.checker, m.from, m.to, m.die});
        }
        return out;
    }

    board_container board;

  private:
    // The board is handed bare pointers and the fixture owns the checkers. Each sits in its own
    // allocation, so the pointers stay valid while this vector grows.
    std::vector<std::unique_ptr<plain_checker>> checkers_;
};

TEST_F(BoardContainerTest, StartsEmptyAndKnowsNoChecker) {
    for (const auto& stack : board.stacks) {
        EXPECT_TRUE(stack.empty());
    }
    EXPECT_TRUE(board.moves.empty());
    EXPECT_FALSE(board.on_stack_changed);
    plain_checker stranger(OWNER_USER);
    // Asking for a checker that was never added, or for null, is allowed and gives kNoPlace.
    EXPECT_EQ(board.get_place(&stranger), board_container::kNoPlace);
    EXPECT_EQ(board.get_place(nullptr), board_container::kNoPlace);
    EXPECT_FALSE(board.is_undo_available(OWNER_USER));
    // An undo with nothing logged gives back no die.
    EXPECT_EQ(board.undo(OWNER_USER), 0);
    EXPECT_EQ(board.current_board_state(), BOARD_IN_PLAY);
}

TEST_F(BoardContainerTest, AddRestacksAndReportsOnlyTheTarget) {
    std::vector<unsigned> reported;
    board.on_stack_changed = [&](board_container::stack&, unsigned n) { reported.push_back(n); };
    plain_checker* checker = put(OWNER_RIVAL, 3);
    // The checker already stands on 3. It is taken off there, but only stack 9 is reported; the 3
    // in the list comes from the put before. Adding never writes to the log.
    board.add(checker, 9);
    EXPECT_EQ(board.get_place(checker), 9u);
    EXPECT_TRUE(board.stacks[3].empty());
    EXPECT_EQ(reported, (std::vector<unsigned>{3, 9}));
    EXPECT_TRUE(board.moves.empty());

    // Side 7 is neither player, and kStackCount is one past the last stack. Both calls must leave
    // the board as it was.
    plain_checker nobody(7);
    board.add(&nobody, 4);
    board.add(checker, board_container::kStackCount);
    EXPECT_EQ(board.get_place(&nobody), board_container::kNoPlace);
    EXPECT_EQ(board.get_place(checker), 9u);
}

TEST_F(BoardContainerTest, HitIsLoggedBeforeTheStepAndUndoneWithIt) {
    plain_checker* mover = put(OWNER_USER, 10);
    plain_checker* blot = put(OWNER_RIVAL, 7);
    std::vector<unsigned> reported;
    // Set after the checkers are placed, so the list holds only what move() reports.
    board.on_stack_changed = [&](board_container::stack&, unsigned n) { reported.push_back(n); };

    // 10 to 7 uses the 3 and leaves the 5. The blot goes to the hit track first, so stacks 7 and
    // 25 are reported before 10 and 7.
    EXPECT_EQ(board.move(mover, 7, {3, 5}), Dice{5});
    EXPECT_EQ(board.get_place(blot), board_container::kRivalHitTrack);
    EXPECT_EQ(board.get_place(mover), 7u);
    EXPECT_EQ(log(),
              (std::vector<Logged>{{blot, 7, 25, user_move::kHitRecord}, {mover, 10, 7, 3}}));
    EXPECT_EQ(reported, (std::vector<unsigned>{7, 25, 10, 7}));

    // One call takes back two log entries, and the die returned is that of the step, not the mark
    // of the hit record.
    EXPECT_EQ(board.undo(OWNER_USER), 3);
    EXPECT_EQ(board.get_place(mover), 10u);
    EXPECT_EQ(board.get_place(blot), 7u);
    EXPECT_TRUE(board.moves.empty());
}

TEST_F(BoardContainerTest, BearOffOnSeveralDiceLogsEachAndUndoesThroughThePath) {
    collected(OWNER_USER, 14);
    plain_checker* checker = put(OWNER_USER, 4);
    // Point 4 is 5 pips from the end, exactly 2 + 3. The checker stops on 2 and leaves with the 3;
    // it is the fifteenth one, and the rival has collected none, hence a gammon.
    EXPECT_EQ(board.move(checker, 26, {2, 3}), Dice{});
    EXPECT_EQ(board.get_place(checker), board_container::kUserCollectTrack);
    EXPECT_EQ(log(), (std::vector<Logged>{{checker, 4, 2, 2}, {checker, 2, 26, 3}}));
    EXPECT_EQ(board.current_board_state(), USER_WON_GAMMON);

    EXPECT_EQ(board.undo(OWNER_USER), 3);
    EXPECT_EQ(board.get_place(checker), 2u);
    // The checker is asked to lie down once, when it comes back from the collect track. The second
    // undo moves it between points and does not ask again.
    EXPECT_EQ(checker->lay_down_requests(), 1);
    EXPECT_EQ(board.undo(OWNER_USER), 2);
    EXPECT_EQ(board.get_place(checker), 4u);
    EXPECT_EQ(checker->lay_down_requests(), 1);
}

TEST_F(BoardContainerTest, BearOffUsesTheSmallestDieThatReaches) {
    plain_checker* checker = put(OWNER_USER, 2);
    // Point 2 needs 3 pips: the 1 is too short and the 6 reaches. The log keeps the die used, 6,
    // not the distance.
    EXPECT_EQ(board.move(checker, 26, {1, 6}), Dice{1});
    EXPECT_EQ(log(), (std::vector<Logged>{{checker, 2, 26, 6}}));

    plain_checker* rival = put(OWNER_RIVAL, 21);
    // From 21 the rival needs 24 - 21 = 3 pips, so a single 4 is enough and two are left.
    EXPECT_EQ(board.move(rival, 27, {4, 4, 4}), (Dice{4, 4}));
    EXPECT_EQ(board.get_place(rival), board_container::kRivalCollectTrack);
}

TEST_F(BoardContainerTest, BearOffOnDoublesTakesDiceFromTheEnd) {
    plain_checker* checker = put(OWNER_RIVAL, 17);
    // 17 needs 7 pips: two threes make 6, so a third is spent for the last pip and one remains.
    EXPECT_EQ(board.move(checker, 27, {3, 3, 3, 3}), (Dice{3}));
    EXPECT_EQ(log(), (std::vector<Logged>{
                         {checker, 17, 20, 3}, {checker, 20, 23, 3}, {checker, 23, 27, 3}}));
}

TEST_F(BoardContainerTest, DoublesWalkDieByDie) {
    plain_checker* checker = put(OWNER_USER, 20);
    plain_checker* blot = put(OWNER_RIVAL, 16);
    // Twelve pips are three fours. Each is a logged step of its own, and the rival's blot on 16 is
    // hit in passing.
    EXPECT_EQ(board.move(checker, 8, {4, 4, 4, 4}), Dice{4});
    EXPECT_EQ(log(), (std::vector<Logged>{{blot, 16, 25, user_move::kHitRecord},
                                          {checker, 20, 16, 4},
                                          {checker, 16, 12, 4},
                                          {checker, 12, 8, 4}}));
    // Four log entries but three undos: the hit goes back together with the step to 16, the last
    // one undone.
    EXPECT_EQ(board.undo(OWNER_USER), 4);
    EXPECT_EQ(board.undo(OWNER_USER), 4);
    EXPECT_EQ(board.undo(OWNER_USER), 4);
    EXPECT_EQ(board.get_place(checker), 20u);
    EXPECT_EQ(board.get_place(blot), 16u);
}

TEST_F(BoardContainerTest, TwoDiceGoThroughTheLastDiePointUnlessItIsBlocked) {
    plain_checker* checker = put(OWNER_USER, 20);
    // Both orders are open here, and the last die in the list, 5, is played first, through 15.
    EXPECT_EQ(board.move(checker, 12, {3, 5}), Dice{});
    EXPECT_EQ(log(), (std::vector<Logged>{{checker, 20, 15, 5}, {checker, 15, 12, 3}}));

    // Emptied so that the next log starts fresh; add() then puts the checker back without logging
    // it.
    board.clear_moves();
    board.add(checker, 20);
    // Two rival checkers hold 15, so the other order is taken, through 17.
    put(OWNER_RIVAL, 15, 2);
    EXPECT_EQ(board.move(checker, 12, {3, 5}), Dice{});
    EXPECT_EQ(log(), (std::vector<Logged>{{checker, 20, 17, 3}, {checker, 17, 12, 5}}));
}

TEST_F(BoardContainerTest, RivalEntersWithTheDieOfItsTargetPoint) {
    plain_checker* checker = put(OWNER_RIVAL, board_container::kRivalHitTrack);
    // Point n is entered with die n + 1, so point 2 takes the 3 although the 5 comes first in the
    // list.
    EXPECT_EQ(board.move(checker, 2, {5, 3}), Dice{5});
    EXPECT_EQ(board.get_place(checker), 2u);
    EXPECT_EQ(log(), (std::vector<Logged>{{checker, 25, 2, 3}}));
    // This call only reports a number, here 5 for point 4. Stack 4 stays empty, so the checker was
    // not moved.
    EXPECT_EQ(board.enterHitTrack(put(OWNER_USER, 24), 4), 5);
    EXPECT_EQ(board.stacks[4].size(), 0u);
}

TEST_F(BoardContainerTest, RefusesWhatTheRulesNeverAsk) {
    plain_checker* checker = put(OWNER_USER, 10);
    put(OWNER_RIVAL, 6, 2);
    plain_checker stranger(OWNER_USER);
    // Each row breaks one rule while the checker stands on 10. In the last row the 3 alone would
    // reach 7, but one impossible die refuses the whole list.
    const struct {
        table::checker_handle* who;
        unsigned target;
        Dice dice;
    } refused[] = {
        {&stranger, 7, {3}},      // not on the table
        {checker, 40, {3}},       // no such stack
        {checker, 7, {2}},        // the die is not left
        {checker, 13, {3}},       // backwards
        {checker, 25, {3}},       // onto the other side's hit track
        {checker, 27, {6, 6}},    // onto the other side's collect track
        {checker, 3, {3, 5}},     // 3 + 5 is not 7
        {checker, 3, {4, 4, 4}},  // 7 is no whole number of fours
        {checker, 7, {3, 9}},     // not a die
    };
    // A refusal must be complete: all dice returned, the checker still on 10, and no entry in the
    // log.
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        const auto& r = refused[i];
        EXPECT_EQ(board.move(r.who, r.target, r.dice), r.dice) << "case " << i;
        EXPECT_EQ(board.get_place(checker), 10u) << "case " << i;
        EXPECT_TRUE(board.moves.empty()) << "case " << i;
    }
}

// A bear-off on two dice stops on the point between, so each undo gives back
// a position the player could have stood in: the blot it hit there, and
// never a point the other side holds.
TEST_F(BoardContainerTest, BearOffOnTwoDiceStopsOnAnOpenPointBetween) {
    collected(OWNER_USER, 13);
    plain_checker* checker = put(OWNER_USER, 4);
    plain_checker* blot = put(OWNER_RIVAL, 2);
    ASSERT_EQ(board.move(checker, 26, {2, 3}), Dice{});
    EXPECT_EQ(log(),
              (std::vector<Logged>{
                  {blot, 2, 25, user_move::kHitRecord}, {checker, 4, 2, 2}, {checker, 2, 26, 3}}));
    // Takes back only the step off the board. The hit belongs to the step from 4 to 2, so the blot
    // stays on its track until the second undo.
    EXPECT_EQ(board.undo(OWNER_USER), 3);
    EXPECT_EQ(board.get_place(checker), 2u);
    EXPECT_EQ(board.get_place(blot), board_container::kRivalHitTrack);
    EXPECT_EQ(board.undo(OWNER_USER), 2);
    EXPECT_EQ(board.get_place(checker), 4u);
    EXPECT_EQ(board.get_place(blot), 2u);
    EXPECT_TRUE(board.moves.empty());

    // With the blot back on 2 this makes two rival checkers there, so the point is held and the 3
    // has to be played first, through 1.
    put(OWNER_RIVAL, 2);
    plain_checker* other = put(OWNER_USER, 5);
    ASSERT_EQ(board.move(checker, 26, {2, 3}), Dice{});
    EXPECT_EQ(log(), (std::vector<Logged>{{checker, 4, 1, 3}, {checker, 1, 26, 2}}));
    board.undo(OWNER_USER);
    EXPECT_EQ(board.get_place(checker), 1u) << "not on the point the computer holds";
    board.undo(OWNER_USER);
    EXPECT_EQ(board.get_place(checker), 4u);

    // Both points between held: the rules never ask it, and it is refused.
    put(OWNER_RIVAL, 1, 2);
    put(OWNER_RIVAL, 3, 2);
    // From 5 the dice 2 and 4 add up to the 6 pips needed, but the stops would be 3 and 1, and
    // both are held by two checkers.
    EXPECT_EQ(board.move(other, 26, {2, 4}), (Dice{2, 4}));
    EXPECT_EQ(board.get_place(other), 5u);
}

TEST_F(BoardContainerTest, PutBackReportsTheCheckersStack) {
    plain_checker* checker = put(OWNER_RIVAL, 14);
    std::vector<unsigned> reported;
    board.on_stack_changed = [&](board_container::stack& stack, unsigned n) {
        EXPECT_EQ(&stack, &board.stacks[n]);
        reported.push_back(n);
    };
    // Reports the stack the checker stands on without moving or logging anything. A checker that
    // is not on the table reports nothing.
    board.put_back(checker);
    plain_checker stranger(OWNER_RIVAL);
    board.put_back(&stranger);
    EXPECT_EQ(reported, std::vector<unsigned>{14});
    EXPECT_TRUE(board.moves.empty());
}

TEST_F(BoardContainerTest, ClearingTheLogEndsUndo) {
    plain_checker* checker = put(OWNER_RIVAL, 3);
    board.move(checker, 5, {2, 6});
    // The rival made the move, yet an undo is offered to the user's side too: what counts here is
    // that the log has an entry.
    EXPECT_TRUE(board.is_undo_available(OWNER_USER));
    board.clear_moves();
    EXPECT_FALSE(board.is_undo_available(OWNER_RIVAL));
    EXPECT_EQ(board.undo(OWNER_RIVAL), 0);
    // Clearing forgets the steps but does not move the checkers back.
    EXPECT_EQ(board.get_place(checker), 5u);
}

TEST_F(BoardContainerTest, CollectTrackReportsTheExactDistance) {
    // The user's distance from point n is n + 1, so 3 gives 4; the rival's is 24 - n, so 19 gives
    // 5. The sizes below show that both checkers did move to their tracks.
    EXPECT_EQ(board.collectTrack(put(OWNER_USER, 3), 26), 4);
    EXPECT_EQ(board.collectTrack(put(OWNER_RIVAL, 19), 27), 5);
    EXPECT_EQ(board.stacks[26].size(), 1u);
    EXPECT_EQ(board.stacks[27].size(), 1u);
}

TEST_F(BoardContainerTest, PointAvailability) {
    put(OWNER_RIVAL, 5, 2);
    put(OWNER_RIVAL, 6, 1);
    put(OWNER_USER, 7, 3);
    // Two checkers of the other side close a point, a single one does not, and a side's own
    // checkers never do. Numbers outside the stacks, -1 and 28, are refused rather than looked up.
    EXPECT_FALSE(board.is_point_available(OWNER_USER, 5));
    EXPECT_TRUE(board.is_point_available(OWNER_RIVAL, 5));
    EXPECT_TRUE(board.is_point_available(OWNER_USER, 6));
    EXPECT_TRUE(board.is_point_available(OWNER_USER, 7));
    EXPECT_FALSE(board.is_point_available(OWNER_RIVAL, 7));
    EXPECT_FALSE(board.is_point_available(OWNER_USER, -1));
    EXPECT_FALSE(board.is_point_available(OWNER_USER, 28));
}

TEST_F(BoardContainerTest, MoveAvailabilityFromTheHitTrack) {
    // With no checker on the hit track the answer is yes, even on an empty board.
    EXPECT_TRUE(board.is_move_available(OWNER_USER));
    put(OWNER_USER, board_container::kUserHitTrack);
    // The user enters on 24 minus the die, so 18 to 23 are all its entry points; two rival
    // checkers on each close them.
    for (unsigned point = 18; point < 24; ++point) {
        put(OWNER_RIVAL, point, 2);
    }
    EXPECT_FALSE(board.is_move_available(OWNER_USER));
    // Side 5 is neither player, and the closed points do not count against it.
    EXPECT_TRUE(board.is_move_available(5));
    // Takes one of the two checkers off 21, which leaves a blot that a 3 can hit on entering.
    board.add(board.stacks[21].back(), 10);
    EXPECT_TRUE(board.is_move_available(OWNER_USER));
}

TEST_F(BoardContainerTest, RoundOutcome) {
    // One collected checker makes a single win wherever the last one stands. With none collected,
    // a loser in the winner's home or on a hit track makes a backgammon, and elsewhere a gammon.
    // The rows sit on both sides of each border: 5 and 6 for the user's home, 18 and 17 for the
    // rival's.
    struct Case {
        int winner;
        int loserCollected;
        unsigned loserStack;  // where the loser's remaining checker stands
        BOARD_STATE expected;
    };
    const Case cases[] = {
        {OWNER_USER, 1, 12, USER_WON_SINGLE},       {OWNER_USER, 0, 5, USER_WON_BACKGAMMON},
        {OWNER_USER, 0, 25, USER_WON_BACKGAMMON},   {OWNER_USER, 0, 6, USER_WON_GAMMON},
        {OWNER_RIVAL, 3, 20, RIVAL_WON_SINGLE},     {OWNER_RIVAL, 0, 18, RIVAL_WON_BACKGAMMON},
        {OWNER_RIVAL, 0, 24, RIVAL_WON_BACKGAMMON}, {OWNER_RIVAL, 0, 17, RIVAL_WON_GAMMON},
    };
    for (const Case& c : cases) {
        // A new board for each case, since the checkers of the last one would change the outcome.
        board_container round;
        std::vector<std::unique_ptr<plain_checker>> checkers;
        const auto add = [&](int side, unsigned stack) {
            checkers.push_back(std::make_unique<plain_checker>(side));
            round.add(checkers.back().get(), stack);
        };
        // Gives the other side only because the two owner values are 0 and 1.
        const int loser = 1 - c.winner;
        for (int i = 0; i < 15; ++i) {
            add(c.winner, board_container::collect_track_of(c.winner));
        }
        for (int i = 0; i < c.loserCollected; ++i) {
            add(loser, board_container::collect_track_of(loser));
        }
        add(loser, c.loserStack);
        EXPECT_EQ(round.current_board_state(), c.expected) << "loser on " << c.loserStack;
    }
}

TEST_F(BoardContainerTest, ReadOutsListOwnersBottomFirst) {
    put(OWNER_USER, 3);
    plain_checker* rival = put(OWNER_RIVAL, 9);
    // Pushed straight into the stack, past add(), which would have taken the checker off 9. It now
    // stands in two places, and both are listed.
    board.stacks[3].push_back(rival);  // a mixed stack is read as it stands
    put(OWNER_USER, board_container::kUserHitTrack);
    put(OWNER_RIVAL, board_container::kRivalCollectTrack, 2);
    const auto points = board.get_board_map();
    ASSERT_EQ(points.size(), 24u);
    EXPECT_EQ(points[3], (std::vector<int>{OWNER_USER, OWNER_RIVAL}));
    EXPECT_EQ(points[9], std::vector<int>{OWNER_RIVAL});
    // The first list is the user's and the second the rival's; tracks are not among the 24 points.
    EXPECT_EQ(board.get_hit_map(), (table::owner_stacks{{OWNER_USER}, {}}));
    EXPECT_EQ(board.get_collect_map(), (table::owner_stacks{{}, {OWNER_RIVAL, OWNER_RIVAL}}));
}

TEST(UserMove, PrintsTheStepToTheLog) {
    engine::Log::setQuiet(true);
    // Drops earlier lines, so the text found below can only come from print(). Quiet mode still
    // keeps lines for takeRecent().
    engine::Log::takeRecent();
    user_move{nullptr, 12, 9, 3}.print();
    EXPECT_NE(engine::Log::takeRecent().find("move from 12 to 9 with die 3"), std::string::npos);
    engine::Log::setQuiet(false);
}

}  // namespace
