/*
 * Works out hints on the background runner and holds at most one finished answer until it is
 * collected. ask() numbers each question, and its job compares that number with latest_ before and
 * after the work, so an outdated result is dropped; cancel() raises the number too. The mutex
 * guards latest_, waiting_ and ready_, while the evaluator is touched only inside jobs, without
 * the lock.
 */
#include "analysis/hint_service.h"

#include <utility>

#include "rules/network_input_key.h"

namespace analysis {

HintService::HintService(EvaluatorMaker makeEvaluator, std::unique_ptr<BackgroundRunner> runner,
                         RankingSettings settings)
    : makeEvaluator_(std::move(makeEvaluator)),
      settings_(std::move(settings)),
      runner_(std::move(runner)) {}

HintService::~HintService() {
    // The job running may still store its answer: the runner goes first.
    runner_.reset();
}

long HintService::ask(HintQuestion question) {
    long ticket = 0;
    {
        const std::lock_guard lock(mutex_);
        ticket = ++latest_;
        waiting_ = true;
        ready_.reset();
    }
    runner_->run([this, question = std::move(question), ticket] {
        {
            const std::lock_guard lock(mutex_);
            if (ticket != latest_) {
                return;
            }
        }
        // Worked out with the mutex free, so ask(), cancel() and collect() need not wait for the
        // evaluation.
        HintAnswer result = answer(question, ticket);
        const std::lock_guard lock(mutex_);
        // Checked again because a newer ask() or a cancel() may have come during the work.
        if (ticket == latest_ && waiting_) {
            ready_ = std::move(result);
        }
    });
    return ticket;
}

void HintService::cancel() {
    const std::lock_guard lock(mutex_);
    ++latest_;
    waiting_ = false;
    ready_.reset();
}

std::optional<HintAnswer> HintService::collect() {
    const std::lock_guard lock(mutex_);
    std::optional<HintAnswer> result = std::move(ready_);
    ready_.reset();
    if (result) {
        waiting_ = false;
    }
    return result;
}

bool HintService::waiting() const {
    const std::lock_guard lock(mutex_);
    return waiting_;
}

Evaluator& HintService::evaluator() {
    // Built at first use inside a job; with no lock here, jobs must run one at a time.
    if (!evaluator_) {
        evaluator_ = makeEvaluator_();
    }
    return *evaluator_;
}

HintAnswer HintService::answer(const HintQuestion& question, long ticket) {
    HintAnswer result;
    result.ticket = ticket;
    result.kind = question.kind;
    result.atScore = question.score.has_value();
    if (question.kind == HintQuestion::Kind::Play) {
        RankingSettings settings = settings_;
        settings.score = question.score;
        PlayRanker ranker(evaluator());
        result.plays = ranker.rank(question.position, question.side, question.roll, settings);
        return result;
    }
    // The doubler is on roll: the asking side, or its opponent who doubled.
    const int doubler =
        question.kind == HintQuestion::Kind::Double ? question.side : 1 - question.side;
    const Chances rivalFrame =
        evaluator().evaluateOne(networkInputKeyOf(question.position, doubler)).chances;
    // The score arrives as the asking side sees it, so for Take it is turned round: 3 away against
    // 5 becomes 5 against 3.
    std::optional<MatchScore> doublerScore = question.score;
    if (doublerScore && doubler != question.side) {
        doublerScore = doublerScore->swapped();
    }
    result.cube = decideCube(chancesOf(doubler, rivalFrame), question.owner, doublerScore);
    return result;
}

}  // namespace analysis
