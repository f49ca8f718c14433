// The review's words and figures: rolls, plays and cube actions, the loss of
// a decision, the luck and error rate of a side.

#include "coach/review_texts.h"

#include <gtest/gtest.h>

#include "services/localization.h"

namespace {

namespace mr = model::match_record;

// The expected strings below are English, while the texts come from the shared Localization
// instance, so the language is set before each test.
class ReviewTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
    }
};

// Builds a judged roll whose three figures agree: the best equity is fixed at 0.25 and the played
// one is lower by the loss. A loss of 0.0784 gives 0.1716, which the texts round to +0.172.
analysis::ReviewedAction roll(int side, std::array<int, 2> dice, BackgammonMove played,
                              BackgammonMove best, double loss) {
    analysis::ReviewedAction action;
    action.side = side;
    action.dice = dice;
    action.playedMove = std::move(played);
    action.bestMove = std::move(best);
    action.judged = true;
    action.bestEquity = 0.25;
    action.playedEquity = 0.25 - loss;
    action.loss = loss;
    return action;
}

// Each step holds the from place, the to place, a die and whether it hits. An empty list gives a
// move without steps.
BackgammonMove play(std::initializer_list<BackgammonMove::Step> steps) {
    BackgammonMove move;
    for (const auto& step : steps) move.appendMove(step);
    return move;
}

TEST_F(ReviewTextsTest, RollsAndPlaysReadAsPlayersWriteThem) {
    // The player's 24/18 13/9 (rules places 23 -> 17, 12 -> 8) and the
    // computer's entry from the bar that hits.
    const BackgammonMove running =
        play({{23, 17, 6, BackgammonMove::NOHIT}, {12, 8, 4, BackgammonMove::NOHIT}});
    // The player's places count from zero and the written points from one, so 23 to 13 reads
    // 24/14.
    const BackgammonMove safe = play({{23, 13, 6, BackgammonMove::NOHIT}});
    const analysis::ReviewedAction lost = roll(mr::kPlayer, {4, 6}, running, safe, 0.0784);
    // The roll was given as {4, 6}; the text puts the higher die first.
    EXPECT_EQ(review_texts::dice(lost), "64");
    // Losses are written in thousandths: 0.0784 is 78.4, shown as -78. The played line further
    // down gives the same figure without the sign, after the word "lost".
    EXPECT_EQ(review_texts::move_line(lost, 14), "14. You  64: 24/18 13/9   -78");
    EXPECT_EQ(review_texts::worst_line(lost, 2, 14), "Game 2  ·  14. 64: 24/18 13/9   -78");
    EXPECT_EQ(review_texts::played_line(lost), "Played:  24/18 13/9   equity +0.172   lost 78");
    EXPECT_EQ(review_texts::best_line(lost), "Best:  24/14   equity +0.250");

    // The computer's places run the other way: place 2 reads 24 - 2 = 22, the point where a 3
    // enters from the bar. The star marks the hit.
    const analysis::ReviewedAction entry =
        roll(mr::kComputer, {3, 3}, play({{BackgammonMove::BAR, 2, 3, BackgammonMove::HIT}}),
             play({{BackgammonMove::BAR, 2, 3, BackgammonMove::HIT}}), 0);
    // The best play loses nothing: no loss is written.
    EXPECT_EQ(review_texts::move_line(entry, 3), "3. Computer  33: bar/22*");

    // Two empty moves stand for a roll that could not be played, which needs words of its own
    // instead of an empty text.
    const analysis::ReviewedAction dance = roll(mr::kPlayer, {6, 6}, {}, {}, 0);
    EXPECT_EQ(review_texts::played(dance), "no move");
}

TEST_F(ReviewTextsTest, CubeActionsAndTheAdviceAgainstThem) {
    struct Case {
        mr::action_kind kind;
        analysis::CubeAction advice;
        bool takeAdvised;
        const char* played;
        const char* best;
    };
    // The same advice reads differently depending on who acted. DoublePass confirms the offer of a
    // double, so best repeats "Double", but it goes against a take, where best is "Pass". NoDouble
    // and TooGood both oppose the offer and are still worded apart.
    const Case cases[] = {
        {mr::action_kind::double_offer, analysis::CubeAction::NoDouble, true, "Double",
         "No double"},
        {mr::action_kind::double_offer, analysis::CubeAction::TooGood, true, "Double",
         "Too good to double"},
        {mr::action_kind::double_offer, analysis::CubeAction::DoublePass, false, "Double",
         "Double"},
        {mr::action_kind::take, analysis::CubeAction::DoublePass, false, "Take", "Pass"},
        {mr::action_kind::drop, analysis::CubeAction::DoubleTake, true, "Pass", "Take"},
    };
    for (const Case& c : cases) {
        analysis::ReviewedAction action;
        action.kind = c.kind;
        action.cubeAdvice = c.advice;
        action.takeAdvised = c.takeAdvised;
        EXPECT_EQ(review_texts::played(action), c.played);
        EXPECT_EQ(review_texts::best(action), c.best);
        // A cube action has no roll in its heading.
        EXPECT_EQ(review_texts::heading(action, 1, 5), "Game 1  ·  Move 5  ·  You");
    }
}

TEST_F(ReviewTextsTest, ADoubleMissedBeforeARollReadsAsTheCubeActionItWas) {
    const BackgammonMove running =
        play({{23, 17, 6, BackgammonMove::NOHIT}, {12, 8, 4, BackgammonMove::NOHIT}});
    // Played and best move are the same and the loss is 0, so any loss in the texts below must
    // come from the missed double.
    analysis::ReviewedAction action = roll(mr::kPlayer, {4, 6}, running, running, 0);
    action.couldDouble = true;
    action.missedDouble = true;
    action.cubeAdvice = analysis::CubeAction::DoubleTake;
    action.noDoubleEquity = 0.412;
    action.doubleEquity = 0.724;
    // The difference of the two equities above: 0.724 - 0.412 = 0.312, written as -312.
    action.missedLoss = 0.312;
    // The last argument selects which of the action's two decisions is described. With true the
    // roll and its play give way to "No double"; left out, the play is shown.
    EXPECT_EQ(review_texts::move_line(action, 14, true), "14. You  No double   -312");
    EXPECT_EQ(review_texts::worst_line(action, 2, 14, true), "Game 2  ·  14. No double   -312");
    EXPECT_EQ(review_texts::heading(action, 2, 14, true), "Game 2  ·  Move 14  ·  You");
    EXPECT_EQ(review_texts::best_line(action, true), "Best:  Double   equity +0.724");
    EXPECT_EQ(review_texts::played_line(action, true),
              "Played:  No double   equity +0.412   lost 312");
    // The roll's own play reads as before.
    EXPECT_EQ(review_texts::move_line(action, 14), "14. You  64: 24/18 13/9");
}

// Luck is scaled by a thousand and rounded, the error rate keeps one decimal unscaled, and equity
// keeps three.
TEST_F(ReviewTextsTest, ASidesFiguresAreThousandthsWithTheirSign) {
    analysis::SideSummary side;
    side.errorRate = 12.345;
    side.luck = 0.3124;
    EXPECT_EQ(review_texts::error_rate(side), "12.3");
    EXPECT_EQ(review_texts::luck(side), "+312");
    side.luck = -0.0451;
    EXPECT_EQ(review_texts::luck(side), "-45");
    side.luck = 0.0004;
    // 0.0004 is 0.4 thousandths and rounds to zero, which is written without a sign although the
    // value is positive.
    EXPECT_EQ(review_texts::luck(side), "0");
    EXPECT_EQ(review_texts::equity(-0.0456), "-0.046");
}

}  // namespace
