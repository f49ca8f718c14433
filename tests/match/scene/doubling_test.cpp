// Doubles offered by either side, taken and passed, with the scores they
// give and the cube the saved match keeps.

#include "match/double_offer_popups.h"
#include "pieces/dice_3d.h"
#include "platform/engine/ui/button.h"
#include "positions.h"

namespace {

class Doubling : public MatchSceneTest {
  protected:
    void SetUp() override {
        MatchSceneTest::SetUp();
        settings(7, true, false);
    }

    GameScene& resume(const saved_match::board_layout& layout,
                      const saved_match::dice_and_states& values) {
        savedMatch(layout, values);
        GameScene* scene = start();
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    // The computer's offer, once it shows.
    RequestDoublePopup* offer() const {
        for (engine::Node* child : match()->getChildren()) {
            if (auto* popup = dynamic_cast<RequestDoublePopup*>(child)) return popup;
        }
        return nullptr;
    }

    engine::Button* answer(int tag) const {
        engine::Node* popup = offer();
        if (!popup) return nullptr;
        for (engine::Node* child : popup->getChildren()) {
            for (engine::Node* part : child->getChildren()) {
                if (part->getTag() == tag) return dynamic_cast<engine::Button*>(part);
            }
        }
        return nullptr;
    }

    static int savedCube() {
        const auto saved = saved_match::read_dice_and_states();
        return saved ? saved->doublingDiceFace : -1;
    }
};

TEST_F(Doubling, TheComputerTakesTheUsersDoubleAndTheTurnGoesOn) {
    GameScene& scene = resume(positions::start(), positions::userTurn());
    ASSERT_TRUE(scene.getDoubleButton()->isVisible());
    tap(scene.getDoubleButton());
    advance(1.6f);
    EXPECT_EQ(scene.getDoublingDiceFace(), 1);
    EXPECT_EQ(scene.getLastDoubledPlayer(), match_rules::kUserDoubled);
    EXPECT_EQ(scene.getActiveState(), USER_TURN);
    // The user may not redouble; the turn's save already holds the cube.
    EXPECT_FALSE(scene.getDoubleButton()->isVisible());
    EXPECT_TRUE(scene.getRollButton()->isVisible());
    EXPECT_EQ(savedCube(), 1);
}

TEST_F(Doubling, TheComputerPassesTheUsersDoubleAtTheCubeBeforeTheOffer) {
    // The user is almost home in a race the computer cannot win; the cube
    // stands at 8 on the user's side.
    saved_match::dice_and_states values = positions::userTurn();
    values.doublingDiceFace = 3;
    values.lastDoubledPlayer = match_rules::kRivalDoubled;
    GameScene& scene = resume(layoutOf({{0, OWNER_USER, 15}, {12, OWNER_RIVAL, 15}}), values);
    tap(scene.getDoubleButton());
    advance(1.6f);
    EXPECT_EQ(scene.getUserScore(), 8);
    EXPECT_EQ(scene.getRivalScore(), 0);
    ASSERT_EQ(scene.getRoundResults().size(), 1u);
    EXPECT_EQ(scene.getRoundResults().front().state, USER_WON_SINGLE);
    EXPECT_EQ(scene.getRoundResults().front().doubling_factor, 3);
    EXPECT_EQ(scene.getActiveState(), ROUND_OVER);
}

TEST_F(Doubling, TheUserTakesTheComputersDoubleAndTheComputerRollsAtOnce) {
    // Closed out, the user's turn passes at once to the computer, which is
    // far ahead and doubles before it rolls.
    GameScene& scene = resume(positions::userClosedOut(), positions::userTurn());
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(scene.getActiveState(), RIVAL_TURN);
    tap(answer(GameScene::TAG_ACCEPT));
    EXPECT_EQ(scene.getDoublingDiceFace(), 1);
    EXPECT_EQ(scene.getLastDoubledPlayer(), match_rules::kRivalDoubled);
    EXPECT_EQ(scene.getActiveState(), RIVAL_TURN);
    EXPECT_TRUE(scene.getDiceNodes()[2]->isVisible());
    // No second offer in the same turn, and none on its next turns.
    ASSERT_TRUE(advanceUntil([&] { return scene.getActiveState() != RIVAL_TURN; }, 10));
    advance(0.5f);
    EXPECT_EQ(offer(), nullptr);
}

TEST_F(Doubling, TheUserPassesTheComputersDoubleAndLosesTheRound) {
    GameScene& scene = resume(positions::userClosedOut(), positions::userTurn());
    ASSERT_NE(offer(), nullptr);
    tap(answer(GameScene::TAG_REJECT));
    EXPECT_EQ(scene.getRivalScore(), 1);
    EXPECT_EQ(scene.getUserScore(), 0);
    ASSERT_EQ(scene.getRoundResults().size(), 1u);
    EXPECT_EQ(scene.getRoundResults().front().state, RIVAL_WON_SINGLE);
    EXPECT_EQ(scene.getActiveState(), ROUND_OVER);
}

TEST_F(Doubling, WithoutTheCubeNothingIsOffered) {
    settings(7, false, false);
    GameScene& scene = resume(positions::userClosedOut(), positions::userTurn());
    EXPECT_EQ(offer(), nullptr);
    EXPECT_FALSE(scene.getDiceNodes()[4]->isVisible());
    EXPECT_EQ(scene.getActiveState(), RIVAL_TURN);
}

}  // namespace
