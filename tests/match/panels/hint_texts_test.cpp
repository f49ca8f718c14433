/*
 * Checks the texts of the hint panel: plays in backgammon notation, the equity a play loses, and
 * advice on the cube. Moves and decisions are built by hand and passed straight to hint_texts, so
 * no analysis runs. The cube texts use localized words, so their test loads English first.
 */
#include "match/panels/hint_texts.h"

#include <gtest/gtest.h>

#include "services/localization.h"
#include "table/owner_id.h"

namespace {

// Steps are appended in the order given, and the notation is expected to list them in that same
// order.
BackgammonMove moveOf(std::initializer_list<BackgammonMove::Step> steps) {
    BackgammonMove move;
    for (const BackgammonMove::Step& step : steps) move.appendMove(step);
    return move;
}

constexpr int BAR = BackgammonMove::BAR;
constexpr int OFF = BackgammonMove::REMOVED;
constexpr int HIT = BackgammonMove::HIT;
constexpr int NOHIT = BackgammonMove::NOHIT;

TEST(HintTexts, PlaysReadInPointsFromTheMoversSide) {
    struct Case {
        BackgammonMove move;
        int side;
        const char* notation;
    };
    // Points are counted from the mover's side: the user reads index + 1, so 23 to 17 is 24/18,
    // and the rival reads 24 - index, so 0 to 6 is 24/18 as well. A hit adds a star, and a move
    // without steps becomes a dash.
    const Case cases[] = {
        {moveOf({{23, 17, 6, NOHIT}, {12, 10, 2, NOHIT}}), OWNER_USER, "24/18 13/11"},
        {moveOf({{BAR, 20, 4, HIT}, {5, 4, 1, NOHIT}}), OWNER_USER, "bar/21* 6/5"},
        {moveOf({{3, OFF, 4, NOHIT}, {0, OFF, 1, NOHIT}}), OWNER_USER, "4/off 1/off"},
        {moveOf({{0, 6, 6, NOHIT}, {BAR, 2, 3, HIT}}), OWNER_RIVAL, "24/18 bar/22*"},
        {moveOf({{21, OFF, 3, NOHIT}}), OWNER_RIVAL, "3/off"},
        {BackgammonMove{}, OWNER_USER, "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hint_texts::play_notation(c.move, c.side), c.notation);
    }
    EXPECT_EQ(hint_texts::play_line(2, cases[0].move, OWNER_USER, 42), "2. 24/18 13/11   -42");
    // A loss of 0 is printed without the minus sign.
    EXPECT_EQ(hint_texts::play_line(1, cases[0].move, OWNER_USER, 0), "1. 24/18 13/11   0");
}

TEST(HintTexts, LossesAreThousandthsOfTheEquityAndNeverNegative) {
    // The difference 0.042 is not exact in binary and may fall just short of 42 thousandths, so
    // the result has to be rounded, not cut off.
    EXPECT_EQ(hint_texts::loss_millis(0.5, 0.458), 42);
    EXPECT_EQ(hint_texts::loss_millis(0.5, 0.5), 0);
    // A play judged at a shallower depth may rate above the best.
    EXPECT_EQ(hint_texts::loss_millis(0.5, 0.52), 0);
    EXPECT_EQ(hint_texts::loss_millis(-1.2, -2.4), 1200);
}

TEST(HintTexts, CubeAdviceNamesTheActionWithTheFiguresOfTheAskingSide) {
    Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
    analysis::CubeDecision decision;
    decision.noDouble = 0.412;
    decision.doubleTake = 0.53;
    decision.doublePass = 1.0;
    decision.action = analysis::CubeAction::DoubleTake;
    // With false the figures are equities with a sign and three decimals; with true, as further
    // down, they are winning chances in percent.
    EXPECT_EQ(hint_texts::double_advice(decision, false),
              "Double:  no double +0.412  take +0.530  pass +1.000");
    decision.action = analysis::CubeAction::TooGood;
    // rfind with position 0 can match only at the start, so this tests the heading and ignores the
    // figures.
    EXPECT_EQ(hint_texts::double_advice(decision, false).rfind("Too good to double:", 0), 0u);
    decision.action = analysis::CubeAction::NoDouble;
    decision.noDouble = 0.612;
    decision.doubleTake = 0.58;
    decision.doublePass = 0.7;
    EXPECT_EQ(hint_texts::double_advice(decision, true),
              "No double:  no double 61.2%  take 58.0%  pass 70.0%");

    // The taker's side: what the doubler wins, the taker loses.
    decision.take = true;
    // Equities change sign for the taker, 0.6 to -0.600, and chances are taken from 1, so 0.8
    // becomes 20.0%. The action is still NoDouble from above; the heading follows take alone.
    decision.doubleTake = 0.6;
    decision.doublePass = 1.0;
    EXPECT_EQ(hint_texts::take_advice(decision, false), "Take:  take -0.600  pass -1.000");
    decision.take = false;
    decision.doubleTake = 0.8;
    decision.doublePass = 0.75;
    EXPECT_EQ(hint_texts::take_advice(decision, true), "Pass:  take 20.0%  pass 25.0%");
}

}  // namespace
