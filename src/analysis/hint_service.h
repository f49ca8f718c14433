#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "analysis/background_runner.h"
#include "analysis/cube_decision.h"
#include "analysis/match_score.h"
#include "analysis/play_ranking.h"
#include "rules/board_position.h"
#include "rules/evaluator.h"

namespace analysis {

// What the player asks the coach.
struct HintQuestion {
    enum class Kind {
        // The best plays of the roll.
        Play,
        // Before rolling: whether to double.
        Double,
        // The other side has doubled: whether to take.
        Take,
    };
    Kind kind = Kind::Play;
    BoardPosition position;
    // The side asking.
    int side = 0;
    // Play: the two dice rolled.
    BoardPosition::Dice roll;
    // The asking side's score, or none for money play.
    std::optional<MatchScore> score;
    // Who holds the cube, seen from the side that doubles: the asking side
    // for Double, its opponent for Take (Doubler: the doubler owns it).
    CubeOwner owner = CubeOwner::Centred;
};

// The coach's answer to one question.
struct HintAnswer {
    // The number ask() gave the question.
    long ticket = 0;
    HintQuestion::Kind kind = HintQuestion::Kind::Play;
    // Play: every legal play, best first.
    std::vector<RankedPlay> plays;
    // Double: the asking side's decision. Take: the doubler's, whose `take`
    // says whether the asking side should take.
    CubeDecision cube;
    // Whether the figures are match-winning chances rather than money
    // equities.
    bool atScore = false;
};

// Answers hints without holding up the frame: each question is worked out
// by the background runner with an evaluator of the coach's own (never the
// opponent's, whose state the frame uses), and the answer waits until the
// main thread collects it. A newer question makes every older one moot:
// an older one not yet started is dropped, one running is finished and
// thrown away.
class HintService {
  public:
    using EvaluatorMaker = std::function<std::unique_ptr<Evaluator>()>;

    // `makeEvaluator` runs once, by the runner, before the first question.
    HintService(EvaluatorMaker makeEvaluator, std::unique_ptr<BackgroundRunner> runner,
                RankingSettings settings = {});
    ~HintService();
    HintService(const HintService&) = delete;
    HintService& operator=(const HintService&) = delete;

    // Hands the question over and returns its ticket.
    long ask(HintQuestion question);
    // Forgets the latest question: nothing is collected for it.
    void cancel();
    // The latest question's answer once it is ready, exactly once.
    std::optional<HintAnswer> collect();
    // A question is asked and its answer not collected yet.
    bool waiting() const;

  private:
    HintAnswer answer(const HintQuestion& question, long ticket);
    Evaluator& evaluator();

    EvaluatorMaker makeEvaluator_;
    // Used by the runner only.
    std::unique_ptr<Evaluator> evaluator_;
    RankingSettings settings_;

    mutable std::mutex mutex_;
    long latest_ = 0;
    bool waiting_ = false;
    std::optional<HintAnswer> ready_;
    // Last: destroyed first, so no job outlives what it uses.
    std::unique_ptr<BackgroundRunner> runner_;
};

}  // namespace analysis
