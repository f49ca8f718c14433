#include "analysis/match_review.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "analysis/race_evaluator.h"
#include "model/match_record_json.h"
#include "notation/match_id.h"
#include "rules/weighted_rolls.h"

namespace {

namespace mr = model::match_record;
using analysis::ActionRef;
using analysis::DecisionQuality;
using analysis::MatchReview;
using analysis::ReviewedAction;
using analysis_testing::RaceEvaluator;

mr::record sevenPointMatch(std::vector<mr::action> actions) {
    mr::record match;
    match.length = 7;
    match.crawford_rule = true;
    match.names = {"Player", "Computer"};
    mr::game game;
    game.actions = std::move(actions);
    match.games.push_back(std::move(game));
    return match;
}

MatchReview reviewed(const mr::record& match) {
    RaceEvaluator evaluator;
    const std::optional<MatchReview> review = analysis::review_match(match, evaluator);
    EXPECT_TRUE(review.has_value());
    return review ? *review : MatchReview{};
}

// The computer opens 6-4 splitting its back checkers, leaving blots on the
// player's 7- and 5-points; the player's 6-1 that hits neither is a blunder.
const mr::action kComputerSplits = mr::rolled(mr::kComputer, {6, 4}, {{24, 18}, {24, 20}});
const mr::action kPlayerMissesBoth = mr::rolled(mr::kPlayer, {6, 1}, {{24, 18}, {24, 23}});
const mr::action kComputerRuns = mr::rolled(mr::kComputer, {2, 1}, {{13, 11}, {11, 10}});
const mr::action kPlayerHitsBoth = mr::rolled(mr::kPlayer, {3, 1}, {{8, 5, true}, {8, 7, true}});

TEST(MatchReview, TheBlunderIsTheWorstDecisionWithTheLargestLoss) {
    // The player's next roll played as the analyser would play it.
    const MatchReview first = reviewed(
        sevenPointMatch({kComputerSplits, kPlayerMissesBoth, kComputerRuns, kPlayerHitsBoth}));
    ASSERT_EQ(first.games.size(), 1u);
    const mr::action bestNext = mr::rolled(mr::kPlayer, {3, 1}, first.games[0].actions[3].best);
    const MatchReview review =
        reviewed(sevenPointMatch({kComputerSplits, kPlayerMissesBoth, kComputerRuns, bestNext}));
    ASSERT_EQ(review.games.size(), 1u);
    ASSERT_FALSE(review.worst.empty());
    EXPECT_EQ(review.worst.front(), (ActionRef{0, 1}));
    const ReviewedAction& blunder = review.at(review.worst.front());
    EXPECT_TRUE(blunder.judged);
    EXPECT_EQ(blunder.quality, DecisionQuality::VeryBad);
    EXPECT_GT(blunder.loss, analysis::kVeryBadLoss);
    EXPECT_NEAR(blunder.loss, blunder.bestEquity - blunder.playedEquity, 1e-12);
    // The best play hits, and its arrows are the same steps.
    EXPECT_TRUE(std::any_of(blunder.best.begin(), blunder.best.end(),
                            [](const mr::step& s) { return s.hit; }));
    EXPECT_EQ(blunder.bestMove.steps.size(), blunder.best.size());
    EXPECT_EQ(blunder.playedMove.steps.size(), 2u);
    // Worst first, only the player's, each loss no larger than the one before.
    for (std::size_t i = 0; i < review.worst.size(); ++i) {
        EXPECT_EQ(review.at(review.worst[i]).side, mr::kPlayer);
        if (i > 0) {
            EXPECT_LE(review.at(review.worst[i]).loss, review.at(review.worst[i - 1]).loss);
        }
    }
    for (const ReviewedAction& action : review.games[0].actions) {
        if (action.side == mr::kPlayer) {
            EXPECT_LE(action.loss, blunder.loss);
        }
    }

    // The figures add up per side: two decisions each, the rate is the mean loss x1000.
    const analysis::SideSummary& player = review.sides[mr::kPlayer];
    EXPECT_EQ(player.decisions, 2);
    EXPECT_EQ(player.rolls, 2);
    EXPECT_EQ(player.veryBad, 1);
    EXPECT_EQ(review.games[0].actions[3].loss, 0.0);
    EXPECT_EQ(review.worst.size(), 1u);
    EXPECT_NEAR(player.errorRate, 1000.0 * player.totalLoss / 2.0, 1e-9);
    EXPECT_EQ(review.games[0].sides[mr::kPlayer].decisions, player.decisions);

    // The position before the blunder is the one the Position ID names.
    EXPECT_EQ(blunder.positionId.size(), 14u);
    EXPECT_NE(blunder.positionId, review.games[0].actions[0].positionId);
}

TEST(MatchReview, TheBestPlayLosesNothingAndIsItsOwnBest) {
    // 6-1 hitting both blots is the race evaluator's best by far.
    const MatchReview review = reviewed(sevenPointMatch(
        {kComputerSplits, mr::rolled(mr::kPlayer, {6, 1}, {{13, 7, true}, {6, 5, true}})}));
    const ReviewedAction& play = review.games[0].actions[1];
    ASSERT_TRUE(play.judged);
    EXPECT_EQ(play.loss, 0.0);
    EXPECT_EQ(play.quality, DecisionQuality::Good);
    EXPECT_EQ(play.best, play.played);
    EXPECT_TRUE(review.worst.empty());
}

// For one position the luck of the 21 rolls, weighted by their throws,
// averages to nothing; a double 6 at the start is lucky, a 2-1 unlucky.
TEST(MatchReview, LuckIsTheRollAgainstTheAverageRoll) {
    double weighted = 0.0;
    double sixSix = 0.0;
    double twoOne = 0.0;
    for (const WeightedRoll& roll : allRolls()) {
        const std::array<int, 2> dice{roll.dice[0], roll.dice[1]};
        // Any legal play will do: the luck is the roll's, not the play's.
        const MatchReview frame =
            analysis::replay_match(sevenPointMatch({mr::rolled(mr::kPlayer, dice, {})}));
        BoardPosition position = frame.games[0].actions[0].position;
        const BoardPosition::MoveList legal = position.legalMoves(mr::kPlayer, roll.dice);
        ASSERT_FALSE(legal.empty());
        std::vector<mr::step> play;
        for (const BackgammonMove::Step& s : legal.front().steps) {
            play.push_back({s[0] == BackgammonMove::BAR ? 25 : s[0] + 1,
                            s[1] == BackgammonMove::REMOVED ? 0 : s[1] + 1});
        }
        const MatchReview review = reviewed(sevenPointMatch({mr::rolled(mr::kPlayer, dice, play)}));
        const ReviewedAction& action = review.games[0].actions[0];
        ASSERT_TRUE(action.followsRules) << dice[0] << dice[1];
        weighted += roll.throws * action.luck;
        EXPECT_DOUBLE_EQ(review.sides[mr::kPlayer].luck, action.luck);
        if (dice == std::array<int, 2>{6, 6}) sixSix = action.luck;
        if (dice == std::array<int, 2>{1, 2}) twoOne = action.luck;
    }
    EXPECT_NEAR(weighted / 36.0, 0.0, 1e-9);
    EXPECT_GT(sixSix, 0.05);
    EXPECT_LT(twoOne, 0.0);
}

TEST(MatchReview, LuckOfAFixedRecordIsStableAndFromTheRollersSide) {
    const mr::record match =
        sevenPointMatch({mr::rolled(mr::kPlayer, {6, 6}, {{24, 18}, {24, 18}, {13, 7}, {13, 7}}),
                         mr::rolled(mr::kComputer, {2, 1}, {{13, 11}, {11, 10}})});
    const MatchReview first = reviewed(match);
    const MatchReview again = reviewed(match);
    EXPECT_GT(first.sides[mr::kPlayer].luck, 0.0);
    EXPECT_LT(first.sides[mr::kComputer].luck, 0.0);
    EXPECT_EQ(first.sides[mr::kPlayer].luck, again.sides[mr::kPlayer].luck);
    EXPECT_EQ(first.sides[mr::kComputer].luck, again.sides[mr::kComputer].luck);
    EXPECT_EQ(first.key, again.key);
}

// A double and its answer are judged by the cube decision at the score:
// the answer the analyser advises loses nothing, the other loses; the cube
// turns and the taker owns it, as the Match ID after it says.
TEST(MatchReview, CubeActionsAreJudgedAndTurnTheCube) {
    for (const mr::action_kind answer : {mr::action_kind::take, mr::action_kind::drop}) {
        std::vector<mr::action> actions = {
            kComputerSplits, kPlayerHitsBoth,
            mr::cube_action(mr::action_kind::double_offer, mr::kComputer, 2),
            mr::cube_action(answer, mr::kPlayer, 2)};
        if (answer == mr::action_kind::take) actions.push_back(kComputerRuns);
        const MatchReview review = reviewed(sevenPointMatch(actions));
        const ReviewedAction& offer = review.games[0].actions[2];
        const ReviewedAction& reply = review.games[0].actions[3];
        ASSERT_TRUE(offer.judged);
        ASSERT_TRUE(reply.judged);
        const bool proper = offer.cubeAdvice == analysis::CubeAction::DoubleTake ||
                            offer.cubeAdvice == analysis::CubeAction::DoublePass;
        EXPECT_EQ(offer.loss == 0.0, proper);
        const bool advised = reply.takeAdvised == (answer == mr::action_kind::take);
        EXPECT_EQ(reply.loss == 0.0, advised) << reply.loss;
        EXPECT_EQ(reply.takeAdvised, offer.takeAdvised);
        // A pass gives up a point at the cube: never a small error when wrong.
        if (!advised && answer == mr::action_kind::drop) {
            EXPECT_GT(reply.loss, analysis::kBadLoss);
        }
        if (answer == mr::action_kind::take) {
            const ReviewedAction& after = review.games[0].actions[4];
            EXPECT_EQ(after.cube, 2);
            EXPECT_EQ(after.cubeOwner, mr::kPlayer);
            std::string error;
            const auto key = notation::decodeMatchId(after.matchId, error);
            ASSERT_TRUE(key) << error;
            EXPECT_EQ(key->cubeExponent, 1);
            EXPECT_EQ(key->cubeOwner, mr::kPlayer);
            EXPECT_EQ(key->length, 7);
            EXPECT_EQ(key->dice, (std::array<int, 2>{2, 1}));
        }
        std::string error;
        const auto offered = notation::decodeMatchId(reply.matchId, error);
        ASSERT_TRUE(offered) << error;
        EXPECT_TRUE(offered->doubleOffered);
        EXPECT_EQ(offered->turn, mr::kPlayer);
        EXPECT_EQ(offered->onRoll, mr::kComputer);
    }
}

TEST(MatchReview, APlayTheRulesDoNotAllowLeavesTheRestOfTheGameUnjudged) {
    mr::record match = sevenPointMatch(
        {kComputerSplits, mr::rolled(mr::kPlayer, {6, 1}, {{24, 12}}), kComputerRuns});
    mr::game next;
    next.score = {1, 0};
    next.actions = {kComputerSplits};
    match.games.push_back(next);
    const MatchReview review = reviewed(match);
    ASSERT_EQ(review.games.size(), 2u);
    EXPECT_TRUE(review.games[0].actions[0].judged);
    for (std::size_t a : {1u, 2u}) {
        EXPECT_FALSE(review.games[0].actions[a].followsRules);
        EXPECT_FALSE(review.games[0].actions[a].judged);
    }
    EXPECT_TRUE(review.games[1].actions[0].judged);
    EXPECT_EQ(review.sides[mr::kComputer].decisions, 2);
}

TEST(MatchReview, ProgressIsReportedAndStopsTheReview) {
    const mr::record match =
        sevenPointMatch({kComputerSplits, kPlayerMissesBoth, kComputerRuns, kPlayerHitsBoth});
    RaceEvaluator evaluator;
    std::vector<std::size_t> seen;
    const auto whole =
        analysis::review_match(match, evaluator, [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, 4u);
            seen.push_back(done);
            return true;
        });
    EXPECT_TRUE(whole.has_value());
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 3, 4}));
    const auto stopped = analysis::review_match(
        match, evaluator, [](std::size_t done, std::size_t) { return done < 2; });
    EXPECT_FALSE(stopped.has_value());
}

// A match the game recorded as it was played (7 points, 6 games, bar
// entries, hits, bear-offs, doubles, the Crawford game) replays move by
// move within the rules, so every decision in it can be judged.
TEST(MatchReview, ARecordedMatchReplaysWithinTheRules) {
    std::ifstream file(BG_RECORDED_MATCH);
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    const std::optional<mr::record> match = mr::from_json(document);
    ASSERT_TRUE(match) << BG_RECORDED_MATCH;
    const MatchReview replayed = analysis::replay_match(*match);
    ASSERT_EQ(replayed.games.size(), 6u);
    std::size_t actions = 0;
    for (const analysis::GameReview& game : replayed.games) {
        for (const ReviewedAction& action : game.actions) {
            EXPECT_TRUE(action.followsRules) << actions;
            std::string error;
            EXPECT_TRUE(notation::decodeMatchId(action.matchId, error)) << error;
            ++actions;
        }
    }
    EXPECT_EQ(actions, 323u);
}

// A network that overflows gives no number: the review still gives numbers
// everywhere, and judges no double on it.
TEST(MatchReview, FailedEvaluationsLeaveNoNanBehind) {
    class Overflowing : public Evaluator {
      public:
        void evaluate(std::span<const NetworkInputKey> positions,
                      std::span<Evaluation> out) override {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            for (std::size_t i = 0; i < positions.size(); ++i)
                out[i] = {nan, {nan, nan, nan, nan, nan}};
        }
    } evaluator;
    const mr::record match =
        sevenPointMatch({kComputerSplits, kPlayerMissesBoth,
                         mr::cube_action(mr::action_kind::double_offer, mr::kComputer, 2),
                         mr::cube_action(mr::action_kind::take, mr::kPlayer, 2)});
    const std::optional<MatchReview> review = analysis::review_match(match, evaluator);
    ASSERT_TRUE(review);
    for (const analysis::SideSummary& side : review->sides) {
        EXPECT_TRUE(std::isfinite(side.errorRate));
        EXPECT_TRUE(std::isfinite(side.luck));
        EXPECT_TRUE(std::isfinite(side.totalLoss));
    }
    EXPECT_FALSE(review->games[0].actions[2].judged);
    EXPECT_FALSE(review->games[0].actions[3].judged);
}

TEST(MatchReview, KeysTellRecordsApart) {
    const mr::record match = sevenPointMatch({kComputerSplits, kPlayerHitsBoth});
    mr::record other = match;
    other.games[0].actions[1].dice = {1, 3};
    mr::record later = match;
    later.finished_at = 1'700'000'000;
    EXPECT_EQ(analysis::reviewKey(match),
              analysis::reviewKey(sevenPointMatch({kComputerSplits, kPlayerHitsBoth})));
    EXPECT_NE(analysis::reviewKey(match), analysis::reviewKey(other));
    EXPECT_NE(analysis::reviewKey(match), analysis::reviewKey(later));
    // Whether doubling was on is part of a record that says so.
    mr::record doubling = match;
    doubling.doubling = true;
    mr::record noDoubling = match;
    noDoubling.doubling = false;
    EXPECT_NE(analysis::reviewKey(doubling), analysis::reviewKey(noDoubling));
    EXPECT_NE(analysis::reviewKey(doubling), analysis::reviewKey(match));
    EXPECT_NE(analysis::reviewKey(noDoubling), analysis::reviewKey(match));
}

// The player hits both the computer's blots, the computer enters one
// checker and the other stays on the bar: the player, far ahead, should
// double before his next roll, and rolls instead.
std::vector<mr::action> playerMissesADouble() {
    return {kComputerSplits, kPlayerHitsBoth, mr::rolled(mr::kComputer, {6, 4}, {{25, 21}}),
            mr::rolled(mr::kPlayer, {6, 5}, {{13, 7}, {13, 8}})};
}

TEST(MatchReview, AMissedDoubleIsJudgedOnlyWhereTheSideCouldHaveDoubled) {
    const auto match = [](std::optional<bool> doubling, std::array<int, 2> score, bool crawford) {
        mr::record played = sevenPointMatch(playerMissesADouble());
        played.doubling = doubling;
        played.games[0].score = score;
        played.games[0].crawford = crawford;
        return played;
    };
    const MatchReview unknown = reviewed(match(std::nullopt, {0, 0}, false));
    const MatchReview missed = reviewed(match(true, {0, 0}, false));

    const ReviewedAction& roll = missed.games[0].actions[3];
    ASSERT_TRUE(roll.missedDouble);
    EXPECT_TRUE(roll.cubeAdvice == analysis::CubeAction::DoubleTake ||
                roll.cubeAdvice == analysis::CubeAction::DoublePass);
    EXPECT_GT(roll.missedLoss, 0.0);
    EXPECT_NEAR(roll.missedLoss, roll.doubleEquity - roll.noDoubleEquity, 1e-12);
    // The play with the roll is judged as before, besides the cube.
    EXPECT_EQ(roll.judged, unknown.games[0].actions[3].judged);
    EXPECT_EQ(roll.loss, unknown.games[0].actions[3].loss);
    EXPECT_NE(std::find(missed.worst.begin(), missed.worst.end(), ActionRef{0, 3, true}),
              missed.worst.end());
    for (std::size_t i = 1; i < missed.worst.size(); ++i) {
        EXPECT_LE(missed.lossOf(missed.worst[i]), missed.lossOf(missed.worst[i - 1]));
    }
    // One decision more, and its loss, for the player; the computer unchanged.
    const analysis::SideSummary& with = missed.sides[mr::kPlayer];
    const analysis::SideSummary& without = unknown.sides[mr::kPlayer];
    EXPECT_EQ(with.decisions, without.decisions + 1);
    EXPECT_NEAR(with.totalLoss, without.totalLoss + roll.missedLoss, 1e-12);
    EXPECT_EQ(missed.sides[mr::kComputer].decisions, unknown.sides[mr::kComputer].decisions);
    // The opening roll is never a cube decision.
    EXPECT_FALSE(missed.games[0].actions[0].couldDouble);

    // Doubling not known or off, the Crawford game, and, under the Crawford
    // rule, any game once a side is a point from the match: no cube decision.
    const struct {
        const char* what;
        mr::record match;
    } cases[] = {
        {"not known", match(std::nullopt, {0, 0}, false)},
        {"off", match(false, {0, 0}, false)},
        {"Crawford game", match(true, {6, 3}, true)},
        {"after the Crawford game", match(true, {3, 6}, false)},
    };
    for (const auto& c : cases) {
        const MatchReview review = reviewed(c.match);
        for (const ReviewedAction& action : review.games[0].actions) {
            EXPECT_FALSE(action.couldDouble) << c.what;
            EXPECT_FALSE(action.missedDouble) << c.what;
        }
        for (const ActionRef& ref : review.worst) EXPECT_FALSE(ref.missedDouble) << c.what;
    }
    EXPECT_EQ(unknown.sides[mr::kPlayer].decisions,
              reviewed(match(false, {0, 0}, false)).sides[mr::kPlayer].decisions);
}

// The boundaries belong to the worse quality.
TEST(MatchReview, QualityThresholds) {
    const std::pair<double, DecisionQuality> cases[] = {
        {0.0, DecisionQuality::Good},      {0.039, DecisionQuality::Good},
        {0.04, DecisionQuality::Doubtful}, {0.079, DecisionQuality::Doubtful},
        {0.08, DecisionQuality::Bad},      {0.159, DecisionQuality::Bad},
        {0.16, DecisionQuality::VeryBad},  {2.0, DecisionQuality::VeryBad},
    };
    for (const auto& [loss, quality] : cases) {
        EXPECT_EQ(analysis::qualityOfLoss(loss), quality) << loss;
    }
}

}  // namespace
