/*
 * Tests the service that reviews finished matches in the background, keeps the figures in a
 * document and adds the player's luck to the statistics. Records made by playedMatch() are filed,
 * start() picks a match to review, a runner or the polls do the work, and poll() takes up the
 * result and moves on to the next match. The fixture's slot for a held job lets a test stop
 * between those steps and look at the states. What is kept is compared with a review worked out
 * directly by the same kind of evaluator, so both sides must use RaceEvaluator.
 */
#include "review/match_reviews.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "analysis/race_evaluator.h"
#include "model/match_record_documents.h"
#include "model/stat_data.h"
#include "model/storage/storage.h"
#include "platform/services/log.h"
#include "review/kept_reviews.h"
#include "support/temp_dir.h"

namespace {

namespace mr = model::match_record;
using review::MatchReviews;
using State = MatchReviews::State;

// Holds the job handed over until the test runs it; one never run is
// dropped, as a killed app drops the review it was working on.
class HeldRunner : public analysis::BackgroundRunner {
  public:
    // The slot belongs to the fixture, not to the runner, so it has to outlive the service that
    // owns this runner.
    explicit HeldRunner(std::function<void()>* held) : held_(held) {}
    // There is one slot: a second job handed over before the first is run replaces it.
    void run(std::function<void()> job) override { *held_ = std::move(job); }

  private:
    std::function<void()>* held_;
};

// Each game has the same four actions, ending in a dropped double worth one point, so game g
// starts at {g, 0}: the second game of a two-game match starts at {1, 0}. The finishing time sets
// matches of equal play apart and gives them their order.
mr::record playedMatch(int game_count, std::uint32_t finished_at) {
    mr::record match;
    match.length = 7;
    match.crawford_rule = true;
    match.names = {"Player", "Computer"};
    match.finished_at = finished_at;
    for (int g = 0; g < game_count; ++g) {
        mr::game game;
        game.score = {g, 0};
        game.actions = {
            mr::rolled(mr::kComputer, {6, 4}, {{24, 18}, {24, 20}}),
            mr::rolled(mr::kPlayer, {6, 1}, {{24, 18}, {24, 23}}),
            mr::cube_action(mr::action_kind::double_offer, mr::kComputer, 2),
            mr::cube_action(mr::action_kind::drop, mr::kPlayer, 2),
        };
        game.winner = mr::kComputer;
        game.points = 1;
        match.games.push_back(game);
    }
    match.winner = mr::kComputer;
    return match;
}

// The expected result, worked out without the service or the document. The result is dereferenced
// unchecked, so the match must be one that review_match() accepts.
analysis::MatchReview directReview(const mr::record& match) {
    analysis_testing::RaceEvaluator evaluator;
    return *analysis::review_match(match, evaluator);
}

// The sizes are asserted first because the loops index both reviews by the kept one's sizes. A
// failed ASSERT returns from this helper alone, and the calling test goes on.
void expectSameFigures(const analysis::MatchReview& kept, const analysis::MatchReview& direct) {
    ASSERT_EQ(kept.games.size(), direct.games.size());
    for (std::size_t g = 0; g < kept.games.size(); ++g) {
        ASSERT_EQ(kept.games[g].actions.size(), direct.games[g].actions.size());
        for (std::size_t a = 0; a < kept.games[g].actions.size(); ++a) {
            const analysis::ReviewedAction& k = kept.games[g].actions[a];
            const analysis::ReviewedAction& d = direct.games[g].actions[a];
            EXPECT_EQ(k.judged, d.judged);
            EXPECT_NEAR(k.playedEquity, d.playedEquity, 1e-6);
            EXPECT_NEAR(k.bestEquity, d.bestEquity, 1e-6);
            // A loss gets twice the room of an equity: a difference of two figures, each off by up
            // to 1e-6, can be off by 2e-6.
            EXPECT_NEAR(k.loss, d.loss, 2e-6);
            EXPECT_NEAR(k.luck, d.luck, 1e-6);
            EXPECT_EQ(k.quality, d.quality);
            EXPECT_EQ(k.best, d.best);
            EXPECT_EQ(k.bestMove.steps.size(), d.bestMove.steps.size());
            EXPECT_EQ(k.cubeAdvice, d.cubeAdvice);
            EXPECT_EQ(k.takeAdvised, d.takeAdvised);
            EXPECT_EQ(k.missedDouble, d.missedDouble);
            EXPECT_NEAR(k.noDoubleEquity, d.noDoubleEquity, 1e-6);
            EXPECT_NEAR(k.doubleEquity, d.doubleEquity, 1e-6);
            EXPECT_NEAR(k.missedLoss, d.missedLoss, 2e-6);
            EXPECT_EQ(k.positionId, d.positionId);
            EXPECT_EQ(k.matchId, d.matchId);
        }
    }
    for (std::size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(kept.sides[s].decisions, direct.sides[s].decisions);
        EXPECT_NEAR(kept.sides[s].errorRate, direct.sides[s].errorRate, 1e-3);
        EXPECT_NEAR(kept.sides[s].luck, direct.sides[s].luck, 1e-5);
    }
    EXPECT_EQ(kept.worst, direct.worst);
}

class MatchReviewsTest : public ::testing::Test {
  protected:
    // The quiet setting is shared by the whole process, so the destructor turns it off again for
    // the tests that follow.
    MatchReviewsTest() { engine::Log::setQuiet(true); }
    ~MatchReviewsTest() override { engine::Log::setQuiet(false); }

    // Nothing is reviewed until the test calls runHeld(). Services made here share the fixture's
    // one slot, also when two are alive at once.
    std::unique_ptr<MatchReviews> heldService() {
        return std::make_unique<MatchReviews>(
            [] { return std::make_unique<analysis_testing::RaceEvaluator>(); },
            std::make_unique<HeldRunner>(&held));
    }
    // For a single filed match, start() and then one poll() bring the review to Done.
    std::unique_ptr<MatchReviews> inlineService() {
        return std::make_unique<MatchReviews>(
            [] { return std::make_unique<analysis_testing::RaceEvaluator>(); },
            std::make_unique<analysis::InlineRunner>());
    }
    // Runs the job held, once.
    void runHeld() {
        ASSERT_TRUE(held);
        // A moved-from std::function may still hold something, so the slot is emptied explicitly.
        // That happens before the call, which keeps a job handed over meanwhile from being wiped
        // and lets a test check that nothing waits.
        std::function<void()> job = std::move(held);
        held = nullptr;
        job();
    }

    // GoogleTest builds a new fixture for each test, so the documents of one test do not reach the
    // next; the counts of reviews and games below rely on that.
    testing_support::TempWritableDir dir;
    std::function<void()> held;
};

TEST_F(MatchReviewsTest, AKeptReviewReadsBackAsTheReviewItWas) {
    const mr::record match = playedMatch(2, 1'700'000'000);
    const analysis::MatchReview direct = directReview(match);
    review::write_kept_reviews({review::kept_of(direct)});
    // Scrambled like the records it belongs to.
    rapidjson::Document plain;
    // Read with false, the text comes back as stored; the damaged documents below are written with
    // true so that the reader can take them in.
    plain.Parse(FileOperation::readFromFile(review::kReviewsDocument, false).c_str());
    EXPECT_TRUE(plain.HasParseError());

    const std::vector<review::KeptReview> kept = review::read_kept_reviews();
    ASSERT_EQ(kept.size(), 1u);
    // The record is needed as well as the kept figures, and the result is empty when the two do
    // not fit together.
    const std::optional<analysis::MatchReview> restored = review::restored(match, kept[0]);
    ASSERT_TRUE(restored);
    expectSameFigures(*restored, direct);
    // The figures belong to this record only.
    EXPECT_FALSE(review::restored(playedMatch(1, 1'700'000'000), kept[0]));
}

// The player, far ahead with one of the computer's checkers on the bar,
// rolls where he should double.
TEST_F(MatchReviewsTest, AKeptMissedDoubleReadsBackAsItWas) {
    mr::record match = playedMatch(1, 1'700'000'000);
    match.doubling = true;
    // The player's 8/5 and 8/7 hit both checkers the computer moved to 20 and 18, since 25 - 20 =
    // 5 and 25 - 18 = 7. The computer's 4 brings one back in at 21, but its 6 would land on 19,
    // the player's own 6 point, which is held. One checker stays on the bar when the player rolls
    // 6-5.
    match.games[0].actions = {
        mr::rolled(mr::kComputer, {6, 4}, {{24, 18}, {24, 20}}),
        mr::rolled(mr::kPlayer, {3, 1}, {{8, 5, true}, {8, 7, true}}),
        mr::rolled(mr::kComputer, {6, 4}, {{25, 21}}),
        mr::rolled(mr::kPlayer, {6, 5}, {{13, 7}, {13, 8}}),
    };
    // The game now stops after four rolls, so the winners set by playedMatch() no longer apply.
    match.games[0].winner = mr::kNobody;
    match.winner = mr::kNobody;
    const analysis::MatchReview direct = directReview(match);
    // Action 3 is the player's 6-5. Without this check the comparison below could pass with no
    // missed double in it at all.
    ASSERT_TRUE(direct.games[0].actions[3].missedDouble);
    review::write_kept_reviews({review::kept_of(direct)});
    const std::vector<review::KeptReview> kept = review::read_kept_reviews();
    ASSERT_EQ(kept.size(), 1u);
    const std::optional<analysis::MatchReview> restored = review::restored(match, kept[0]);
    ASSERT_TRUE(restored);
    expectSameFigures(*restored, direct);
    // A missed double kept for the opening roll, never a cube decision, does not fit.
    review::KeptReview misplaced = kept[0];
    misplaced.games[0][0].missedDouble = true;
    EXPECT_FALSE(review::restored(match, misplaced));
}

TEST_F(MatchReviewsTest, DamagedKeptReviewsReadAsNotReviewedYet) {
    const mr::record match = playedMatch(1, 1'700'000'000);
    // The entries carry the record's real key, so a refusal comes from their figures and not from
    // a key that matches no match.
    const std::string key = analysis::reviewKey(match);
    // Builds a review of one game with four actions, as many as playedMatch() gives it. The last
    // three are sound, which leaves the first as the one thing at fault. An action is five numbers
    // followed by three for each step of the best play.
    const auto entry = [&key](const std::string& firstAction) {
        return R"({"reviews": [{"key": ")" + key + R"(", "luck_counted": true, "games": [[)" +
               firstAction + R"(, [0,0,0,0,0], [1,0,0,0,0], [1,0,0,0,0]]]}]})";
    };
    struct Case {
        const char* what;
        std::string text;
        // The document reads, but its figures do not fit the record.
        bool reads;
    };
    // A document that fails to read gives no reviews, while one that reads but does not fit gives
    // one that restored() turns down. The forbidden play is a single step of 24 - 12 = 12 pips,
    // more than the 10 that the opening 6-4 allows.
    const Case cases[] = {
        {"not JSON", "{\"reviews\": [", false},
        {"no list", R"({"reviews": 5})", false},
        {"a figure out of bounds", entry("[1, 1500000000, 0, 0, 0]"), false},
        {"an unknown flag", entry("[8, 0, 0, 0, 0]"), false},
        {"a step cut short", entry("[1, 0, 0, 0, 0, 24, 18]"), false},
        {"a best play the rules forbid", entry("[1, 0, 0, 0, 0, 24, 12, 0]"), true},
        {"too few actions", R"({"reviews": [{"key": ")" + key + R"(", "games": [[]]}]})", true},
    };
    for (const Case& c : cases) {
        FileOperation::writeToFile(review::kReviewsDocument, c.text, true);
        const std::vector<review::KeptReview> kept = review::read_kept_reviews();
        EXPECT_EQ(kept.size(), c.reads ? 1u : 0u) << c.what;
        if (!kept.empty()) {
            EXPECT_FALSE(review::restored(match, kept[0])) << c.what;
        }

        // Whichever way the entry fails, the service must see a match still to be reviewed. Both
        // documents are removed afterwards so that the next case starts without them.
        mr::file_finished_record(match);
        const std::unique_ptr<MatchReviews> reviews = heldService();
        EXPECT_EQ(reviews->status(match).state, State::NotStarted) << c.what;
        EXPECT_FALSE(reviews->review(match)) << c.what;
        readwritefile::removeFile(mr::kFinishedDocument);
        readwritefile::removeFile(review::kReviewsDocument);
    }
}

TEST_F(MatchReviewsTest, FinishedMatchesAreReviewedNewestFirstKeptAndTheirLuckCountedOnce) {
    const mr::record older = playedMatch(1, 1'700'000'000);
    const mr::record newer = playedMatch(2, 1'700'000'100);
    mr::file_finished_record(older);
    mr::file_finished_record(newer);

    const std::unique_ptr<MatchReviews> reviews = heldService();
    // One match is worked on at a time, so the older one stays NotStarted while the newer one
    // runs.
    reviews->start();
    EXPECT_TRUE(reviews->busy());
    EXPECT_EQ(reviews->status(newer).state, State::Running);
    EXPECT_EQ(reviews->status(newer).progress, 0.0);
    EXPECT_EQ(reviews->status(older).state, State::NotStarted);
    reviews->poll();  // nothing finished yet
    EXPECT_EQ(reviews->status(newer).state, State::Running);

    runHeld();
    // Running the job does not move the service on by itself: poll() takes up the finished review
    // and hands the older match to the runner.
    reviews->poll();
    EXPECT_EQ(reviews->status(newer).state, State::Done);
    EXPECT_EQ(reviews->status(older).state, State::Running);
    runHeld();
    reviews->poll();
    EXPECT_FALSE(reviews->busy());
    for (const mr::record* match : {&older, &newer}) {
        ASSERT_EQ(reviews->status(*match).state, State::Done);
        const std::optional<analysis::MatchReview> kept = reviews->review(*match);
        ASSERT_TRUE(kept);
        expectSameFigures(*kept, directReview(*match));
    }

    // The statistics sum the player's side over both matches; the games add up to 1 + 2 = 3.
    const double luck =
        directReview(older).sides[mr::kPlayer].luck + directReview(newer).sides[mr::kPlayer].luck;
    {
        const model::stat_data stats;
        EXPECT_EQ(stats.reviewed_games, 3);
        EXPECT_NEAR(stats.reviewed_luck, luck, 1e-4);
    }
    // Started again (the next start-up), nothing is reviewed or counted twice.
    const std::unique_ptr<MatchReviews> again = heldService();
    again->start();
    EXPECT_FALSE(again->busy());
    // runHeld() emptied the slot, so a job found here would have come from the second service.
    EXPECT_FALSE(held);
    EXPECT_EQ(again->status(newer).state, State::Done);
    EXPECT_EQ(model::stat_data().reviewed_games, 3);
}

TEST_F(MatchReviewsTest, AReviewCutShortByAKillStartsAgainAtTheNextStart) {
    const mr::record match = playedMatch(1, 1'700'000'000);
    mr::file_finished_record(match);
    {
        const std::unique_ptr<MatchReviews> killed = heldService();
        killed->start();
        EXPECT_EQ(killed->status(match).state, State::Running);
        // Gone before the review ends.
    }
    // The job lies in the fixture's slot and outlives the service, so it is dropped here by hand,
    // never run.
    held = nullptr;
    EXPECT_TRUE(review::read_kept_reviews().empty());
    EXPECT_EQ(model::stat_data().reviewed_games, 0);

    const std::unique_ptr<MatchReviews> restarted = inlineService();
    EXPECT_EQ(restarted->status(match).state, State::NotStarted);
    restarted->start();
    restarted->poll();
    EXPECT_EQ(restarted->status(match).state, State::Done);
    // The review is stored already marked as counted, which is what keeps a later start from
    // adding its luck again.
    ASSERT_EQ(review::read_kept_reviews().size(), 1u);
    EXPECT_TRUE(review::read_kept_reviews()[0].luckCounted);
    EXPECT_EQ(model::stat_data().reviewed_games, 1);
}

// A match being played keeps its own copy of the statistics: the luck of a
// review finished meanwhile waits for the match to end.
TEST_F(MatchReviewsTest, LuckWaitsWhileAMatchIsPlayed) {
    const mr::record match = playedMatch(2, 1'700'000'000);
    mr::file_finished_record(match);
    bool playing = true;
    const std::unique_ptr<MatchReviews> reviews = inlineService();
    // The flag is captured by reference so that the test can end the match later. It is declared
    // before the service and therefore outlives it.
    reviews->holdLuckWhile([&playing] { return playing; });
    reviews->start();
    reviews->poll();
    EXPECT_EQ(reviews->status(match).state, State::Done);
    EXPECT_EQ(model::stat_data().reviewed_games, 0);
    ASSERT_EQ(review::read_kept_reviews().size(), 1u);
    // The review is kept at once with its luck marked as owed, so the debt is in the document and
    // not just in memory.
    EXPECT_FALSE(review::read_kept_reviews()[0].luckCounted);

    playing = false;
    // No match is left to review, yet start() settles the luck owed: the two games are added and
    // the mark is set. The third start finds the mark and adds nothing.
    reviews->start();
    {
        const model::stat_data stats;
        EXPECT_EQ(stats.reviewed_games, 2);
        EXPECT_NEAR(stats.reviewed_luck, directReview(match).sides[mr::kPlayer].luck, 1e-4);
    }
    EXPECT_TRUE(review::read_kept_reviews()[0].luckCounted);
    reviews->start();
    EXPECT_EQ(model::stat_data().reviewed_games, 2);
}

// Without a thread (the browser) each poll works a slice of the review:
// the progress grows poll by poll and the review is the same.
TEST_F(MatchReviewsTest, WithoutARunnerThePollsWorkTheReviewOutInSlices) {
    class SlowRace : public analysis_testing::RaceEvaluator {
      public:
        void evaluate(std::span<const NetworkInputKey> positions,
                      std::span<Evaluation> out) override {
            // The pause stretches the review over several polls; a fast evaluator could finish
            // before any progress was seen.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            RaceEvaluator::evaluate(positions, out);
        }
    };
    const mr::record match = playedMatch(2, 1'700'000'000);
    mr::file_finished_record(match);
    // A null runner makes the service do the work inside poll().
    MatchReviews reviews([] { return std::make_unique<SlowRace>(); }, nullptr);
    reviews.start();
    double last = 0.0;
    int polls = 0;
    // The cap ends the loop if the review never finishes; the check for Done below then fails
    // instead of the test hanging.
    while (reviews.status(match).state == State::Running && polls < 10000) {
        const double progress = reviews.status(match).progress;
        // Progress may stand still between two polls but must not fall, and it stays below 1 while
        // the state is Running.
        EXPECT_GE(progress, last);
        EXPECT_LT(progress, 1.0);
        last = progress;
        reviews.poll();
        ++polls;
    }
    EXPECT_GT(polls, 2);
    ASSERT_EQ(reviews.status(match).state, State::Done);
    EXPECT_FALSE(reviews.busy());
    expectSameFigures(*reviews.review(match), directReview(match));
}

TEST_F(MatchReviewsTest, AMatchAskedForIsReviewedNext) {
    const mr::record first = playedMatch(1, 1'700'000'000);
    const mr::record second = playedMatch(1, 1'700'000'100);
    const mr::record third = playedMatch(1, 1'700'000'200);
    for (const mr::record* match : {&first, &second, &third}) mr::file_finished_record(*match);
    const std::unique_ptr<MatchReviews> reviews = heldService();
    reviews->start();
    EXPECT_EQ(reviews->status(third).state, State::Running);
    // By age the second match would follow the third; asking for the first puts it ahead without
    // disturbing the job already running.
    reviews->prioritise(first);
    reviews->prioritise(third);  // running already: no change
    runHeld();
    reviews->poll();
    EXPECT_EQ(reviews->status(first).state, State::Running);
    // The second match has lost its turn to the first and still waits.
    EXPECT_EQ(reviews->status(second).state, State::NotStarted);
}

}  // namespace
