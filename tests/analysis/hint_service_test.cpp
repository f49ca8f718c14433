/*
 * Checks the hint service from the asking side: a question goes in through ask, and its answer is
 * fetched with collect. Expected values come from running PlayRanker or decideCube directly on the
 * same input, so the tests compare the service with the analysis it wraps, not with fixed numbers.
 * Tests on the background runner poll for the answer or hold the worker at a gate, while those on
 * the inline runner can collect straight after ask.
 */
#include "analysis/hint_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "race_evaluator.h"
#include "rules/position_builder.h"
#include "table/owner_id.h"

namespace {

using analysis::HintAnswer;
using analysis::HintQuestion;
using analysis::HintService;
using analysis_testing::RaceEvaluator;
using rules_testing::Position;

// Rates every position the same: the rival's chances are fixed.
class FixedEvaluator : public Evaluator {
  public:
    explicit FixedEvaluator(Chances chances) : chances_(chances) {}
    void evaluate(std::span<const NetworkInputKey> positions, std::span<Evaluation> out) override {
        // The caller must supply an out at least as long as positions. Each result carries the
        // chances and, as its first member, their first entry, 0.25 for the rates used below.
        for (std::size_t i = 0; i < positions.size(); ++i) {
            out[i] = {chances_[0], chances_};
        }
    }

  private:
    Chances chances_;
};

// A race evaluator that holds its first evaluation until it is let go.
class GatedEvaluator : public RaceEvaluator {
  public:
    // Announces that the worker has arrived, then sleeps until open() is called. The wait gives up
    // the mutex, without which open() could never set the flag. As open_ is never cleared, later
    // evaluations pass straight through.
    void evaluate(std::span<const NetworkInputKey> positions, std::span<Evaluation> out) override {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        // The evaluation itself needs no lock, so it runs without holding up the other thread.
        lock.unlock();
        RaceEvaluator::evaluate(positions, out);
    }
    void waitUntilEntered() {
        std::unique_lock lock(mutex_);
        // The flag is tested before sleeping, so it does not matter if the worker got there first.
        changed_.wait(lock, [this] { return entered_; });
    }
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
};

// Leaves the question's kind at its default, which the tests using this helper rely on to get
// ranked plays.
HintQuestion playQuestion(int d1, int d2) {
    HintQuestion question;
    Position::start().loadInto(question.position);
    question.side = OWNER_USER;
    question.roll = {d1, d2};
    return question;
}

// The main thread's side of it: collects until the answer comes.
std::optional<HintAnswer> collectWithin(HintService& service, std::chrono::seconds limit) {
    // The steady clock keeps the limit true even if the system time is changed. Running out gives
    // nullopt, so a lost answer fails the test and does not hang it.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (std::optional<HintAnswer> answer = service.collect()) {
            return answer;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

HintService::EvaluatorMaker race() {
    return [] { return std::make_unique<RaceEvaluator>(); };
}

TEST(HintServiceTest, ThePlayHintIsTheRankingOfTheAnalyserWorkedOutOnTheWorker) {
    HintService service(race(), analysis::makeBackgroundRunner());
    const long ticket = service.ask(playQuestion(6, 4));
    EXPECT_TRUE(service.waiting());
    const std::optional<HintAnswer> answer = collectWithin(service, std::chrono::seconds(20));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ticket, ticket);
    EXPECT_FALSE(service.waiting());
    EXPECT_FALSE(service.collect()) << "an answer is collected once";

    // A second evaluator and ranker, apart from the service's own, work out the expected ranking
    // on this thread.
    RaceEvaluator evaluator;
    analysis::PlayRanker ranker(evaluator);
    const HintQuestion question = playQuestion(6, 4);
    const auto expected = ranker.rank(question.position, question.side, question.roll);
    // The sizes must match before the loop indexes both lists, and an empty ranking would let the
    // loop pass without comparing a play.
    ASSERT_EQ(answer->plays.size(), expected.size());
    ASSERT_FALSE(expected.empty());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(answer->plays[i].move, expected[i].move) << "play " << i;
        EXPECT_DOUBLE_EQ(answer->plays[i].equity, expected[i].equity) << "play " << i;
    }
}

TEST(HintServiceTest, ANewerQuestionMakesTheOneRunningMoot) {
    // The raw pointer is kept to work the gate, while the unique_ptr made in the lambda owns the
    // object. The maker may therefore run only once, and the gate may be used only while that
    // owner lives.
    auto* gate = new GatedEvaluator;
    HintService service([gate] { return std::unique_ptr<Evaluator>(gate); },
                        analysis::makeBackgroundRunner());
    service.ask(playQuestion(6, 4));
    // Makes sure the first question is already being evaluated; otherwise the second might replace
    // it before it had started.
    gate->waitUntilEntered();
    const long second = service.ask(playQuestion(3, 1));
    // Holds however fast the worker is, because the gate is still shut.
    EXPECT_FALSE(service.collect()) << "nothing is ready while the first is running";
    gate->open();
    const std::optional<HintAnswer> answer = collectWithin(service, std::chrono::seconds(20));
    ASSERT_TRUE(answer);
    // collectWithin returns the first answer it gets, so this also shows that the 6-4's answer was
    // not handed out before it.
    EXPECT_EQ(answer->ticket, second);
    RaceEvaluator evaluator;
    analysis::PlayRanker ranker(evaluator);
    const HintQuestion question = playQuestion(3, 1);
    const auto expected = ranker.rank(question.position, question.side, question.roll);
    ASSERT_FALSE(answer->plays.empty());
    EXPECT_EQ(answer->plays.front().move, expected.front().move) << "the 3-1's play, not the 6-4's";
    EXPECT_EQ(answer->plays.size(), expected.size());
}

TEST(HintServiceTest, ACancelledQuestionIsNeverAnswered) {
    HintService service(race(), std::make_unique<analysis::InlineRunner>());
    // The inline runner has the answer before ask returns.
    service.ask(playQuestion(5, 5));
    EXPECT_TRUE(service.waiting());
    // The answer is already worked out here, so cancelling has to drop a finished result too.
    service.cancel();
    EXPECT_FALSE(service.waiting());
    EXPECT_FALSE(service.collect());

    // Asking the same thing again shows that a cancel does not spoil later questions; the ticket
    // ties the answer to this second one.
    const long again = service.ask(playQuestion(5, 5));
    const std::optional<HintAnswer> answer = service.collect();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ticket, again);
    EXPECT_EQ(answer->plays.front().move.steps.size(), 4u) << "a double plays four steps";
}

TEST(HintServiceTest, CubeHintsJudgeFromTheDoublersSide) {
    // The rival wins 25 % of games, gammons included: the user is well ahead.
    const Chances rivalFrame{0.25f, 0.05f, 0.0f, 0.20f, 0.01f};
    const analysis::MatchScore score{3, 5, false, 1};
    // Kind, score and owner go into the question; doubler and doublerScore serve only the expected
    // value. The user is always the side asked, so in a Take the rival is the doubler and the
    // score has to be swapped to the rival's view.
    struct Case {
        HintQuestion::Kind kind;
        std::optional<analysis::MatchScore> score;
        int doubler;
        std::optional<analysis::MatchScore> doublerScore;
        analysis::CubeOwner owner;
    };
    const Case cases[] = {
        {HintQuestion::Kind::Double, std::nullopt, OWNER_USER, std::nullopt,
         analysis::CubeOwner::Centred},
        {HintQuestion::Kind::Double, score, OWNER_USER, score, analysis::CubeOwner::Doubler},
        {HintQuestion::Kind::Take, std::nullopt, OWNER_RIVAL, std::nullopt,
         analysis::CubeOwner::Centred},
        {HintQuestion::Kind::Take, score, OWNER_RIVAL, score.swapped(),
         analysis::CubeOwner::Doubler},
    };
    for (const Case& c : cases) {
        HintService service([rivalFrame] { return std::make_unique<FixedEvaluator>(rivalFrame); },
                            std::make_unique<analysis::InlineRunner>());
        HintQuestion question;
        Position::start().loadInto(question.position);
        question.kind = c.kind;
        question.side = OWNER_USER;
        question.score = c.score;
        question.owner = c.owner;
        service.ask(question);
        const std::optional<HintAnswer> answer = service.collect();
        ASSERT_TRUE(answer);
        // The fixed rates are the rival's. For a Double they must be turned round to the user, who
        // wins 75 % of the games; for a Take they already belong to the doubler.
        const analysis::CubeDecision expected = analysis::decideCube(
            analysis::chancesOf(c.doubler, rivalFrame), c.owner, c.doublerScore);
        EXPECT_EQ(answer->atScore, c.score.has_value());
        EXPECT_EQ(answer->cube.action, expected.action);
        EXPECT_EQ(answer->cube.take, expected.take);
        EXPECT_DOUBLE_EQ(answer->cube.noDouble, expected.noDouble);
        EXPECT_DOUBLE_EQ(answer->cube.doubleTake, expected.doubleTake);
    }
    // The rival doubling with a quarter of the games is taken.
    HintService service([rivalFrame] { return std::make_unique<FixedEvaluator>(rivalFrame); },
                        std::make_unique<analysis::InlineRunner>());
    HintQuestion take;
    Position::start().loadInto(take.position);
    take.kind = HintQuestion::Kind::Take;
    take.side = OWNER_USER;
    service.ask(take);
    // The inline runner has finished by now, so the answer is read without waiting for it.
    EXPECT_TRUE(service.collect()->cube.take);
}

}  // namespace
