/*
 * Pins down how the agent picks a move from a list of candidates. The fixture writes a linear
 * network whose few weights give moves known ratings, so the tests can say which move the plain
 * and the thresholded policy must choose. RulesTest adds the policies that apply bear-off and race
 * rules before the network's opinion counts, and the Metrics tests check the counting functions on
 * small boards. Side 1 is the rival, which moves towards higher points; side 0, the user, moves
 * towards lower ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "network_fixture.h"
#include "platform/services/random.h"
#include "rules/ai_agent.h"
#include "rules/position_builder.h"
#include "support/temp_dir.h"

namespace {

using rules_testing::Position;

// Unit 0 of a rival point: 1 when the rival has a checker there.
constexpr unsigned rivalUnit(int point) {
    // Each point takes six units, so point 3 starts at 164 and point 23 at 284.
    return 146 + 6 * static_cast<unsigned>(point);
}

BackgammonMove step(int from, int to, int hit = BackgammonMove::NOHIT) {
    BackgammonMove m;
    m.appendMove({from, to, 10, hit});
    return m;
}

BackgammonMove steps(std::initializer_list<std::array<int, 2>> list) {
    BackgammonMove m;
    for (const auto& s : list) m.appendMove({s[0], s[1], 10, BackgammonMove::NOHIT});
    return m;
}

bool sameMove(const BackgammonMove& a, const BackgammonMove& b) {
    // Compares the steps in their stored order: two moves that reach the same position by
    // different steps count as different.
    return a.steps == b.steps;
}

class PolicyTest : public ::testing::Test {
  protected:
    // Rates a rival move by bias + the weights of the points it lands on.
    void useNetwork(float bias, const std::vector<std::pair<unsigned, float>>& weights) {
        const std::string path = dir.path() + "policy.net";
        ASSERT_TRUE(opponent_testing::writeLinearNetwork(path, bias, weights));
        ASSERT_TRUE(network.load(path));
        agent.useEvaluator(network);
    }
    BackgammonMove best(const AIAgent::MoveList& moves, const Position& p) {
        return agent.getAction(moves, p.board, p.bar, p.removed, {}, 1);
    }
    BackgammonMove thresholded(const AIAgent::MoveList& moves, const Position& p, float t) {
        return agent.getActionThresholdedRandomSecondBest(moves, p.board, p.bar, p.removed, {}, 1,
                                                          t);
    }

    testing_support::TempWritableDir dir;
    // Declared before the agent that is given it. Members are destroyed in reverse order, so the
    // network outlives the agent; keep this order.
    NetworkEvaluator network;
    AIAgent agent;
    Position start = Position::start();
    // 0.70 when a rival checker lands on point 3, 0.69 otherwise.
    BackgammonMove onThree = step(0, 3);
    BackgammonMove onFour = step(0, 4);
};

TEST_F(PolicyTest, EmptyListGivesEmptyMoveAndASingleCandidateIsAlwaysPlayed) {
    useNetwork(0.69f, {{rivalUnit(3), 0.01f}});
    EXPECT_TRUE(best({}, start).isEmpty());
    EXPECT_TRUE(thresholded({}, start, 0.5f).isEmpty());
    // With one candidate there is no second best, so neither a zero nor a very wide threshold may
    // change the answer.
    for (float t : {0.0f, 0.015f, 5.0f}) {
        EXPECT_TRUE(sameMove(thresholded({onFour}, start, t), onFour));
    }
    EXPECT_TRUE(sameMove(agent.getActionConsideringIncludedRules({onFour}, start.board, start.bar,
                                                                 start.removed, {}, 1),
                         onFour));
}

TEST_F(PolicyTest, BestMoveKeepsTheEarliestOfEqualRatings) {
    useNetwork(0.69f, {{rivalUnit(3), 0.01f}});
    // Point 12 has no weight, so the extra step leaves the rating at 0.70, equal to onThree. The
    // two orders below show that position in the list decides and not the move itself.
    const BackgammonMove alsoOnThree = steps({{0, 3}, {11, 12}});
    EXPECT_TRUE(sameMove(best({onFour, onThree, alsoOnThree}, start), onThree));
    EXPECT_TRUE(sameMove(best({onFour, alsoOnThree, onThree}, start), alsoOnThree));
}

// Passing with a legal move at hand is not allowed, even in a position the
// network rates lost for certain.
TEST_F(PolicyTest, RatingsAtOrBelowZeroStillPlayTheBestRatedMove) {
    // The ratings are -0.1 for onThree and 0 for onFour, so a search that started from a best of 0
    // and wanted something higher would find no move. The gap of 0.1 lies within the threshold of
    // 0.5, yet onFour must still be played.
    useNetwork(0.0f, {{rivalUnit(3), -0.1f}});
    EXPECT_TRUE(sameMove(best({onThree, onFour}, start), onFour));
    EXPECT_TRUE(sameMove(thresholded({onThree, onFour}, start, 0.5f), onFour));
}

TEST_F(PolicyTest, NearTieIsACoinFlipFromTheEngineRandomSource) {
    useNetwork(0.69f, {{rivalUnit(3), 0.01f}});
    std::set<int> picked;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        // Draws the number that the policy is about to draw, then seeds again so that the policy
        // sees the same one. It must take its decision from the first uniformInt(0, 1) after
        // seeding: 1 plays the best move, 0 the second. The gap of 0.01 is inside the threshold of
        // 0.015.
        const int draw = engine::Random::uniformInt(0, 1);
        engine::Random::seed(seed);
        const BackgammonMove chosen = thresholded({onFour, onThree}, start, 0.015f);
        EXPECT_TRUE(sameMove(chosen, draw == 1 ? onThree : onFour)) << "seed " << seed;
        picked.insert(draw);
    }
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(PolicyTest, ClearBestIsAlwaysPlayed) {
    // The ratings are 0.70 and 0.68, and their gap of 0.02 exceeds the threshold of 0.015.
    useNetwork(0.68f, {{rivalUnit(3), 0.02f}});
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        EXPECT_TRUE(sameMove(thresholded({onFour, onThree}, start, 0.015f), onThree));
    }
}

TEST_F(PolicyTest, MovesTyingTheBestAreNeverSecond) {
    useNetwork(0.65f, {{rivalUnit(3), 0.05f}});
    const BackgammonMove alsoOnThree = steps({{0, 3}, {11, 12}});
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        const BackgammonMove chosen = thresholded({onThree, alsoOnThree, onFour}, start, 1.0f);
        // The second best is the next lower rating, here onFour with 0.65, and not the other move
        // rated 0.70. The threshold of 1.0 keeps the coin flip open, so either of the two may come
        // up.
        EXPECT_TRUE(sameMove(chosen, onThree) || sameMove(chosen, onFour)) << "seed " << seed;
    }
}

// --- Rule layering -------------------------------------------------------

class RulesTest : public PolicyTest {
  protected:
    // Both rule-layered policies, with the network rating that prefers
    // keeping rival checkers on the given point.
    std::vector<BackgammonMove> chosen(const Position& p, int d1, int d2, int side = 1) {
        // The thresholded policy gets a threshold of 1.0, wider than the rating gaps in these
        // tests, so a move that breaks a rule could be picked as second best if the rules did not
        // remove it first.
        AIAgent::MoveList moves = side == 1 ? rules_testing::rivalMoves(agent, p, d1, d2)
                                            : rules_testing::userMoves(agent, p, d1, d2, {d1, d2});
        return {agent.getActionConsideringIncludedRules(moves, p.board, p.bar, p.removed, {d1, d2},
                                                        side),
                agent.getActionThresholdedRandomSecondBestConsideringIncludedRules(
                    moves, p.board, p.bar, p.removed, {d1, d2}, side, 1.0f)};
    }
    // The rival's blots the user could hit after `move`.
    int hittableAfter(const Position& p, const BackgammonMove& move) {
        // A separate agent plays the move, so the fixture's agent keeps its own board.
        AIAgent result;
        p.loadInto(result);
        result.takeAction(move, 1);
        return result.getNumberOfHittableBlotsInPlayersHomeBoard(1);
    }
};

TEST_F(RulesTest, SafeBearOffTakesMostCheckersOffWhateverTheNetworkSays) {
    useNetwork(0.1f, {{rivalUnit(23), 0.8f}, {rivalUnit(22), 0.05f}});
    Position p;
    p.on(OWNER_RIVAL, 22, 2).on(OWNER_RIVAL, 23, 2).restOff(OWNER_RIVAL);
    p.on(OWNER_USER, 2, 15);
    // The 1 bears off from point 23 and the 2 from point 22. Using the 1 to go from 22 to 23 would
    // leave just one checker borne off.
    for (const BackgammonMove& move : chosen(p, 1, 2)) {
        EXPECT_EQ(agent.getBearOffCountForMove(move), 2);
    }
}

TEST_F(RulesTest, UnderContactBearOffLeavesNoBlotRatherThanBearingOffMore) {
    useNetwork(0.5f, {});
    Position onBar;
    // Bearing off two checkers with 2-4 would leave single checkers on 20 and 22. Playing 20 to 22
    // with the 2 and bearing off from 20 with the 4 takes one off and leaves three on 22, with no
    // blot. The flat network cannot favour either play.
    onBar.on(OWNER_RIVAL, 22, 2).on(OWNER_RIVAL, 20, 2).restOff(OWNER_RIVAL);
    onBar.on(OWNER_USER, 2, 14).onBar(OWNER_USER, 1);
    // The same with the user's checker still in the rival's home board: the
    // rival is bearing off although the sides are in contact.
    Position inHome;
    inHome.on(OWNER_RIVAL, 22, 2).on(OWNER_RIVAL, 20, 2).restOff(OWNER_RIVAL);
    inHome.on(OWNER_USER, 2, 14).on(OWNER_USER, 23, 1);
    for (const Position& p : {onBar, inHome}) {
        for (const BackgammonMove& move : chosen(p, 2, 4)) {
            EXPECT_EQ(agent.getBearOffCountForMove(move), 1);
            EXPECT_EQ(hittableAfter(p, move), 0);
        }
    }
}

TEST_F(RulesTest, RaceBringsMostCheckersHomeThenMovesTheRearmost) {
    useNetwork(0.5f, {{rivalUnit(17), 0.3f}});
    Position home;
    // The rival's home starts at point 18. Playing 15 to 18 and 16 to 18 brings both checkers in,
    // while 15 to 17 and 16 to 19 brings in one but earns the network's 0.3 for point 17. The rule
    // has to win.
    home.on(OWNER_RIVAL, 15, 1).on(OWNER_RIVAL, 16, 1).on(OWNER_RIVAL, 20, 13);
    home.on(OWNER_USER, 3, 15);
    for (const BackgammonMove& move : chosen(home, 3, 2)) {
        EXPECT_EQ(agent.getEnterHomeCountForMoveAndPlayer(1, move), 2);
    }
    Position rear;
    rear.on(OWNER_RIVAL, 10, 1).on(OWNER_RIVAL, 12, 1).on(OWNER_RIVAL, 20, 13);
    rear.on(OWNER_USER, 3, 15);
    for (const BackgammonMove& move : chosen(rear, 1, 2)) {
        // Neither checker can reach home with 1-2, so the rearmost moves: 10 to 11, then 11 to 13,
        // with starting points 10 + 11 = 21. Other plays of these two checkers add up to more.
        EXPECT_EQ(agent.getSumOfIndexesOfMovingPieces(move), 21);
    }
    Position userRear;
    userRear.on(OWNER_USER, 13, 1).on(OWNER_USER, 11, 1).on(OWNER_USER, 3, 13);
    userRear.on(OWNER_RIVAL, 20, 15);
    for (const BackgammonMove& move : chosen(userRear, 1, 2, 0)) {
        // Mirrored for the user, the rearmost checker has the highest index: 13 to 12, then 12 to
        // 10, gives 13 + 12 = 25.
        EXPECT_EQ(agent.getSumOfIndexesOfMovingPieces(move), 25);
    }
}

// --- Metrics ----------------------------------------------------------------

TEST(Metrics, BearableDiceCountExactAndLargerDice) {
    AIAgent agent;
    Position rival;
    rival.on(OWNER_RIVAL, 23, 1).on(OWNER_RIVAL, 20, 1).restOff(OWNER_RIVAL).on(OWNER_USER, 9, 15);
    rival.loadInto(agent);
    // A 2 or 3 does not count: neither fits a checker exactly, and a larger die may not bear off
    // from 23 while a checker stands behind it on 20.
    EXPECT_EQ(agent.getNumberOfBearableDice(1), 4);  // 1, 4, and 5 and 6 from the 4 point
    Position user;
    user.on(OWNER_USER, 0, 1).on(OWNER_USER, 3, 1).restOff(OWNER_USER).on(OWNER_RIVAL, 9, 15);
    user.loadInto(agent);
    EXPECT_EQ(agent.getNumberOfBearableDice(0), 4);
}

TEST(Metrics, HittableBlotsNeedACheckerBehindOrOnTheBar) {
    AIAgent agent;
    Position p;
    p.on(OWNER_USER, 0, 1).on(OWNER_USER, 3, 1).on(OWNER_USER, 4, 1).on(OWNER_USER, 5, 2);
    p.on(OWNER_RIVAL, 1, 1).on(OWNER_RIVAL, 20, 14);
    p.loadInto(agent);
    EXPECT_EQ(agent.getNumberOfHittableBlotsInPlayersHomeBoard(0), 2);  // 3 and 4, not 0
    // Setting a count of 0 empties the point. From the bar the rival enters ahead of point 0, so
    // that blot can now be hit too.
    p.on(OWNER_RIVAL, 1, 0).onBar(OWNER_RIVAL, 1);
    p.loadInto(agent);
    EXPECT_EQ(agent.getNumberOfHittableBlotsInPlayersHomeBoard(0), 3);
}

TEST(Metrics, ContactCases) {
    AIAgent agent;
    Position::start().loadInto(agent);
    EXPECT_TRUE(agent.isThereContactBetweenPlayers());
    Position past;
    past.on(OWNER_USER, 3, 15).on(OWNER_RIVAL, 20, 15);
    past.loadInto(agent);
    EXPECT_FALSE(agent.isThereContactBetweenPlayers());
    // A checker on the bar has to enter through the opponent's home board, which brings the sides
    // back into contact.
    past.on(OWNER_USER, 3, 14).onBar(OWNER_USER, 1);
    past.loadInto(agent);
    EXPECT_TRUE(agent.isThereContactBetweenPlayers());
    Position touching;
    touching.on(OWNER_USER, 10, 15).on(OWNER_RIVAL, 10 + 1, 15);
    touching.loadInto(agent);
    EXPECT_FALSE(agent.isThereContactBetweenPlayers());
    // On 11 the rival had already passed the user's point 10; one checker on 9 still has to get
    // by.
    touching.on(OWNER_RIVAL, 11, 14).on(OWNER_RIVAL, 9, 1);
    touching.loadInto(agent);
    EXPECT_TRUE(agent.isThereContactBetweenPlayers());
}

TEST(Metrics, MoveCounts) {
    const AIAgent agent;
    BackgammonMove rival;
    rival.appendMove({BackgammonMove::BAR, 3, 10, BackgammonMove::NOHIT});
    rival.appendMove({15, 18, 10, BackgammonMove::NOHIT});
    rival.appendMove({18, 20, 10, BackgammonMove::NOHIT});
    rival.appendMove({16, BackgammonMove::REMOVED, 10, BackgammonMove::NOHIT});
    // Only 15 to 18 enters home: the bar checker lands on 3, 18 to 20 starts inside, and bearing
    // off from 16 is not counted as entering. In the sum of starting points the bar counts as 25,
    // giving 74.
    EXPECT_EQ(agent.getEnterHomeCountForMoveAndPlayer(1, rival), 1);
    EXPECT_EQ(agent.getBearOffCountForMove(rival), 1);
    EXPECT_EQ(agent.getSumOfIndexesOfMovingPieces(rival), 25 + 15 + 18 + 16);
    BackgammonMove user;
    user.appendMove({BackgammonMove::BAR, 20, 10, BackgammonMove::NOHIT});
    user.appendMove({8, 4, 10, BackgammonMove::NOHIT});
    EXPECT_EQ(agent.getEnterHomeCountForMoveAndPlayer(0, user), 1);
    // A player number other than 0 or 1 gives 0 instead of being treated as one of the sides.
    EXPECT_EQ(agent.getEnterHomeCountForMoveAndPlayer(2, user), 0);
}

}  // namespace
