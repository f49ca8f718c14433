// The opening roll: one die each, rolled again on a tie; the winner plays
// the two dice as his first move.

#include <functional>

#include "platform/engine/ui/button.h"
#include "platform/services/random.h"
#include "positions.h"

namespace {

// A seed whose first two dice satisfy `wanted` (user's die, computer's die).
std::uint32_t seedFor(const std::function<bool(int, int)>& wanted) {
    // The search has no upper limit and ends only if some pair of dice can satisfy `wanted`. It
    // leaves the generator two draws on, so a caller has to seed it again with the result to get
    // the same dice.
    for (std::uint32_t seed = 1;; ++seed) {
        engine::Random::seed(seed);
        const int user = engine::Random::uniformInt(1, 6);
        const int rival = engine::Random::uniformInt(1, 6);
        if (wanted(user, rival)) return seed;
    }
}

class OpeningRoll : public MatchSceneTest {
  protected:
    GameScene& rollWith(std::uint32_t seed) {
        GameScene* scene = start();
        EXPECT_NE(scene, nullptr);
        EXPECT_EQ(scene->getActiveState(), ROUND_START);
        // Seeded after the scene has started and right before the tap, so that numbers drawn while
        // the scene opens cannot shift the two opening dice.
        engine::Random::seed(seed);
        tap(scene->getRollButton());
        EXPECT_EQ(scene->getActiveState(), OPENING_ROLL);
        EXPECT_FALSE(scene->getRollButton()->isVisible());
        // Gives the roll time to finish, so that callers see the state it led to and no longer
        // OPENING_ROLL.
        advance(2.1f);
        return *scene;
    }
};

TEST_F(OpeningRoll, EqualDiceWaitForAnotherRoll) {
    GameScene& scene = rollWith(seedFor([](int user, int rival) { return user == rival; }));
    EXPECT_EQ(scene.getActiveState(), ROUND_START);
    EXPECT_TRUE(scene.getRollButton()->isVisible());
    // A tie is not a roll of the user's: two equal dice must add neither pips nor a double to his
    // totals.
    EXPECT_EQ(scene.getUserRolledPips(), 0);
    EXPECT_EQ(scene.getUserRolledDoubles(), 0);
    EXPECT_TRUE(scene.getPlayableDice().empty());
}

TEST_F(OpeningRoll, TheHigherUserDiePlaysBothDice) {
    const std::uint32_t seed = seedFor([](int user, int rival) { return user > rival; });
    // Draws the same two dice in the same order as the roll will, user first, to know what to
    // expect. With 5 and 2 the dice are {5, 2}, the playable dice {2, 5} in ascending order, and
    // the rolled pips 7.
    engine::Random::seed(seed);
    const int user = engine::Random::uniformInt(1, 6);
    const int rival = engine::Random::uniformInt(1, 6);
    GameScene& scene = rollWith(seed);
    EXPECT_EQ(scene.getActiveState(), USER_OPENING_MOVE);
    EXPECT_EQ(scene.getDice(), (std::vector<int>{user, rival}));
    EXPECT_EQ(scene.getPlayableDice(), (std::vector<int>{rival, user}));
    EXPECT_EQ(scene.getUserRolledPips(), user + rival);
    EXPECT_FALSE(scene.getLegalMoves().empty());
    // No reroll after the opening roll.
    EXPECT_FALSE(scene.getRerollButton()->isVisible());
}

TEST_F(OpeningRoll, TheHigherComputerDiePlaysAndHandsTheTurnOver) {
    GameScene& scene = rollWith(seedFor([](int user, int rival) { return user < rival; }));
    EXPECT_EQ(scene.getActiveState(), RIVAL_OPENING_MOVE);
    ASSERT_TRUE(advanceUntil([&] { return scene.getActiveState() == USER_TURN; }, 10));
    // Each side starts with 167 pips to go, so a lower count shows that the computer did move
    // before the turn came over.
    EXPECT_LT(scene.getBoardPoint(OWNER_RIVAL), 167);
    EXPECT_TRUE(scene.getRollButton()->isVisible());
}

}  // namespace
