// What the match says where the table alone would leave the player
// guessing: a tied opening roll, a roll that cannot be played, why a round
// ended, and the length of the match.

#include "pieces/dice_3d.h"
#include "platform/engine/label.h"
#include "platform/engine/ui/button.h"
#include "positions.h"
#include "services/localization.h"

namespace {

// Reads the texts on the table by node path, so each test can compare them with the localized
// string it expects.
class Feedback : public MatchSceneTest {
  protected:
    // Gives an empty string when the node is missing or is no label. A comparison with a real text
    // then fails with a message and does not follow a null pointer.
    std::string shown(std::string_view path) const {
        const auto* label = dynamic_cast<const engine::Label*>(find(path));
        return label ? label->getString() : std::string();
    }
};

TEST_F(Feedback, ATiedOpeningRollSaysSoBeforeTheDiceGo) {
    saved_match::dice_and_states values = positions::userTurn();
    values.activeState = OPENING_ROLL;
    // In an opening roll each side throws one die, so 4 and 4 is a tie.
    values.dice = {4, 4};
    savedMatch(positions::start(), values);
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(advanceUntil([&] { return find("gameScene/matchMessage") != nullptr; }, 2.0f));
    EXPECT_EQ(shown("gameScene/matchMessage"), Localization::localize("MSG_TIE"));
    // The order matters: the message appears while the dice still stand and the state is
    // unchanged, and only after that does the match go back to ROUND_START for a new roll.
    EXPECT_TRUE(match()->getDiceNodes()[0]->isVisible()) << "the dice still stand";
    EXPECT_EQ(match()->getActiveState(), OPENING_ROLL);
    ASSERT_TRUE(advanceUntil([&] { return match()->getActiveState() == ROUND_START; }, 2.0f));
    EXPECT_TRUE(match()->getRollButton()->isVisible());
}

TEST_F(Feedback, ARollThatCannotBePlayedSaysSo) {
    savedMatch(positions::userOnTheBarBehindFivePoints(), positions::userMoving(3, 5));
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(shown("gameScene/matchMessage"), Localization::localize("MSG_NO_MOVE"));
    // With no move to make, the player still ends the turn himself with the confirm button, which
    // leaves him time to read the message.
    EXPECT_TRUE(match()->getConfirmButton()->isVisible());
}

TEST_F(Feedback, TheRoundsEndSaysWhyAndGoesWithTheRoundTable) {
    settings(7, true, false);
    savedMatch(positions::lastCheckerOut(), positions::userMoving(2, 1));
    ASSERT_NE(start(), nullptr);
    tap(topChecker(0));
    ASSERT_TRUE(advanceUntil([&] { return find("gameScene/roundTable") != nullptr; }, 2.0f));
    EXPECT_EQ(shown("gameScene/roundEndCaption"), Localization::localize("END_WON_GAMMON"));

    // Resumed on the round table, it says so again.
    kill();
    // After kill the match comes back from its saved documents alone, so the reason for the
    // round's end must be worked out or read from them.
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(advanceUntil([&] { return find("gameScene/roundTable") != nullptr; }, 2.0f));
    EXPECT_EQ(shown("gameScene/roundEndCaption"), Localization::localize("END_WON_GAMMON"));
    tap(find("gameScene/roundTable/#26"));
    advance(0.1f);
    // The caption is a child of the scene and not of the round table, so it has to be taken away
    // separately when the table is left.
    EXPECT_EQ(find("gameScene/roundEndCaption"), nullptr);
}

TEST_F(Feedback, ARefusedDoubleEndsTheRoundAndSaysWhoRefused) {
    settings(5, true, false);
    savedMatch(positions::userOnTheBarBehindFivePoints(), positions::userMoving(3, 5));
    ASSERT_NE(start(), nullptr);
    // Confirming the unplayable roll hands the turn to the computer, which doubles at once; tag 30
    // is the button that refuses.
    tap(match()->getConfirmButton());
    ASSERT_NE(find("gameScene/#30"), nullptr);
    tap(find("gameScene/#30"));
    ASSERT_TRUE(advanceUntil([&] { return find("gameScene/roundTable") != nullptr; }, 2.0f));
    EXPECT_EQ(shown("gameScene/roundEndCaption"), Localization::localize("END_REFUSED_BY_USER"));
}

TEST_F(Feedback, TheMatchLengthStandsOnTheTable) {
    settings(5, true, false);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(shown("gameScene/matchLength"), Localization::localize("MATCH_LENGTH", "5"));
    // Guards against a text that drops its argument: the line above would still pass then, as both
    // sides would lack the number alike.
    EXPECT_NE(shown("gameScene/matchLength").find('5'), std::string::npos);
}

}  // namespace
