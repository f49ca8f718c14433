/*
 * Checks the ranking of backgammon plays against results worked out independently. Each test loads
 * a position, gives a ranker the simple race evaluator, asks for the plays of a roll and inspects
 * the returned list: its order, the search depth of its entries, their chances and their values.
 * The one-ply test compares every play with an average computed here by plain enumeration, so
 * ranker and reference must share the same evaluator and the same starting position. The others
 * cover merged duplicates, a play that ends the game, and ranking at a match score.
 */
#include "analysis/play_ranking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "race_evaluator.h"
#include "rules/game_result.h"
#include "rules/position_builder.h"
#include "table/owner_id.h"

namespace {

using analysis_testing::RaceEvaluator;
using rules_testing::Position;

// The rival's chances after its `move` by brute force: each of the 36
// ordered throws of the user, every reply in the order the rules list them,
// the one best for the user at 0-ply.
Chances bruteForceOnePly(RaceEvaluator& evaluator, const Position& start,
                         const BackgammonMove& move) {
    // Replays from `start` on a board of its own, so the position the caller goes on ranking is
    // never touched.
    BoardPosition position;
    start.loadInto(position);
    position.takeAction(move, OWNER_RIVAL);
    // With the game over there is no reply to average, and the result is exact.
    if (winnerOf(position) >= 0) {
        return resultChances(position);
    }
    Chances total{};
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            BoardPosition::MoveList replies = position.legalMoves(OWNER_USER, {d1, d2});
            // A throw that can't be played still counts: the empty move scores the board as it
            // stands. Without it `chosen` would stay all zeros and the average would come out too
            // low.
            if (replies.empty()) {
                replies.push_back({});
            }
            Chances chosen{};
            double lowest = std::numeric_limits<double>::infinity();
            for (const BackgammonMove& reply : replies) {
                const HitRecord hits = position.takeAction(reply, OWNER_USER);
                const Chances c =
                    winnerOf(position) >= 0
                        ? resultChances(position)
                        : evaluator.evaluateOne(networkInputKeyOf(position, 1)).chances;
                // The hits recorded when the reply was made are needed to put the board back
                // before the next reply is tried.
                position.undoAction(reply, OWNER_USER, hits);
                // The equity is the rival's, so the user's best reply is the lowest. The strict
                // comparison keeps the first of equal replies.
                if (moneyEquity(c) < lowest) {
                    lowest = moneyEquity(c);
                    chosen = c;
                }
            }
            // Ordered throws weigh themselves: 2-1 also comes up as 1-2 and so counts 2/36, while
            // a double counts 1/36.
            for (std::size_t k = 0; k < total.size(); ++k) total[k] += chosen[k] / 36.0f;
        }
    }
    return total;
}

// Both sides bearing in with a few checkers left and still in contact.
Position smallPosition() {
    Position p;
    p.on(OWNER_RIVAL, 14, 2).on(OWNER_RIVAL, 19, 1).on(OWNER_RIVAL, 22, 2).restOff(OWNER_RIVAL);
    p.on(OWNER_USER, 16, 1).on(OWNER_USER, 9, 2).on(OWNER_USER, 2, 2).restOff(OWNER_USER);
    return p;
}

TEST(PlayRanking, OnePlyEqualsTheBruteForceAverageOverTheReplies) {
    RaceEvaluator evaluator;
    analysis::PlayRanker ranker(evaluator);
    analysis::RankingSettings settings;
    settings.maxPlies = 1;
    // Wide limits let every candidate reach one ply, which the check of `plies` below relies on.
    settings.filterCount = 100;
    settings.filterWindow = 10.0;
    const Position start = smallPosition();
    BoardPosition position;
    start.loadInto(position);
    for (const BoardPosition::Dice& roll : {BoardPosition::Dice{3, 1}, BoardPosition::Dice{2, 1}}) {
        SCOPED_TRACE(::testing::Message() << roll[0] << "-" << roll[1]);
        const std::vector<analysis::RankedPlay> plays =
            ranker.rank(position, OWNER_RIVAL, roll, settings);
        ASSERT_GT(plays.size(), 3u);
        for (const analysis::RankedPlay& play : plays) {
            EXPECT_EQ(play.plies, 1);
            const Chances expected = bruteForceOnePly(evaluator, start, play.move);
            for (std::size_t k = 0; k < expected.size(); ++k) {
                EXPECT_NEAR(play.chances[k], expected[k], 1e-5f) << "chance " << k;
            }
            EXPECT_NEAR(play.equity, moneyEquity(expected), 1e-5);
        }
        for (std::size_t i = 1; i < plays.size(); ++i) {
            EXPECT_GE(plays[i - 1].value, plays[i].value);
        }
    }
}

TEST(PlayRanking, ListsEachResultingPositionOnceAndTheDeepestFirst) {
    RaceEvaluator evaluator;
    analysis::PlayRanker ranker(evaluator);
    const Position start = Position::start();
    BoardPosition position;
    start.loadInto(position);
    const BoardPosition::MoveList legal = position.legalMoves(OWNER_RIVAL, {6, 1});
    const std::vector<analysis::RankedPlay> plays = ranker.rank(position, OWNER_RIVAL, {6, 1});
    ASSERT_FALSE(plays.empty());
    // Different orders of playing the 6 and the 1 can end in the same position, so the ranked list
    // must be shorter than the legal one.
    EXPECT_LT(plays.size(), legal.size());
    EXPECT_EQ(plays.front().plies, 2);
    for (std::size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i - 1].plies, plays[i].plies);
        // Values are compared only at equal depth; a shallower play may show a higher value and
        // still stand below a deeper one.
        if (plays[i - 1].plies == plays[i].plies) {
            EXPECT_GE(plays[i - 1].value, plays[i].value);
        }
    }
}

TEST(PlayRanking, APlayThatWinsTheGameLeadsWithItsActualResult) {
    RaceEvaluator evaluator;
    analysis::PlayRanker ranker(evaluator);
    Position p;
    // The 1 bears off from 23 and the 4 from 20, so this roll can finish the game at once.
    p.on(OWNER_RIVAL, 23, 1).on(OWNER_RIVAL, 20, 1).restOff(OWNER_RIVAL);
    p.on(OWNER_USER, 12, 15);
    BoardPosition position;
    p.loadInto(position);
    const std::vector<analysis::RankedPlay> plays = ranker.rank(position, OWNER_RIVAL, {4, 1});
    ASSERT_FALSE(plays.empty());
    // Both checkers off, and the user has none off: a gammon.
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(plays.front().chances[k], k < 2 ? 1.0f : 0.0f) << k;
    }
    // Win and gammon are both certain, giving 1 + 1 = 2 points, exact because nothing is
    // estimated.
    EXPECT_EQ(plays.front().equity, 2.0);
}

TEST(PlayRanking, AtAMatchScoreItRanksByTheChanceToWinTheMatch) {
    RaceEvaluator evaluator;
    analysis::PlayRanker ranker(evaluator);
    analysis::RankingSettings settings;
    settings.maxPlies = 0;
    settings.score = analysis::MatchScore{3, 3, false, 1};
    BoardPosition position;
    smallPosition().loadInto(position);
    const std::vector<analysis::RankedPlay> plays =
        ranker.rank(position, OWNER_USER, {4, 2}, settings);
    ASSERT_FALSE(plays.empty());
    for (const analysis::RankedPlay& play : plays) {
        // With a score set, `value` is a probability of winning the match, hence the bounds 0 and
        // 1, rather than an equity, which can be negative.
        EXPECT_NEAR(play.value, analysis::matchWinningChance(play.chances, *settings.score), 1e-9);
        EXPECT_GE(play.value, 0.0);
        EXPECT_LE(play.value, 1.0);
    }
}

}  // namespace
