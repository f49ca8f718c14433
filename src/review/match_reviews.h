#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "analysis/background_runner.h"
#include "analysis/match_review.h"
#include "model/match_record.h"
#include "review/kept_reviews.h"
#include "rules/evaluator.h"

namespace review {

// The reviews of the recorded matches, worked out in the background and
// kept (kept_reviews.h), so that a review opened again is there at once.
// Every finished match without a kept review is reviewed, the newest first;
// a match asked for moves to the front. An app killed while a review runs
// has kept nothing of it, and the next start reviews the match again. When
// a review is kept, the player's luck in it is counted in the statistics,
// once: the kept review marks it in the same landing.
//
// Everything but the review itself runs on the caller's (main) thread: the
// documents are read and written there, by start(), poll() and the
// questions.
class MatchReviews {
  public:
    using EvaluatorMaker = std::function<std::unique_ptr<Evaluator>()>;

    enum class State { NotStarted, Running, Done };
    struct Status {
        State state = State::NotStarted;
        // While running: the share of the match's actions reviewed, 0..1.
        double progress = 0.0;
    };

    // `makeEvaluator` runs once, by the runner, before the first review.
    MatchReviews(EvaluatorMaker makeEvaluator, std::unique_ptr<analysis::BackgroundRunner> runner,
                 analysis::RankingSettings settings = analysis::reviewRankingSettings());
    // Stops the review running (nothing of it is kept) and waits for it.
    ~MatchReviews();
    MatchReviews(const MatchReviews&) = delete;
    MatchReviews& operator=(const MatchReviews&) = delete;

    // Reads the finished matches and the kept reviews, and begins reviewing
    // every match without one. Called at start-up and whenever a match may
    // have been filed since.
    void start();
    // Keeps a review the worker has finished, counts its luck, and hands the
    // next match to the worker. Called regularly while busy().
    void poll();
    // A review runs or waits to run.
    bool busy() const;

    // How the review of a recorded match stands. A kept review whose figures
    // do not fit the record (a damaged document) counts as not started.
    Status status(const model::match_record::record& match) const;
    // The review once it is done; nothing before.
    std::optional<analysis::MatchReview> review(const model::match_record::record& match) const;
    // Reviews the match next (after the one running), even if it is not
    // among the finished ones; a match reviewed already stays as it is.
    void prioritise(const model::match_record::record& match);

    // The service the app runs, for the screens; none in tests and tools.
    static MatchReviews* installed();
    static void install(MatchReviews* reviews);

  private:
    void handOverNext();
    void keep(const analysis::MatchReview& reviewed);
    // The kept reviews, read at the first need.
    const std::vector<KeptReview>& kept() const;
    const KeptReview* keptFor(const std::string& key) const;
    // The match's kept review, restored; nothing when none fits.
    const analysis::MatchReview* restoredFor(const model::match_record::record& match) const;
    Evaluator& evaluator();

    EvaluatorMaker makeEvaluator_;
    // Used by the runner only.
    std::unique_ptr<Evaluator> evaluator_;
    analysis::RankingSettings settings_;

    // Main thread only.
    mutable std::vector<KeptReview> kept_;
    mutable bool keptRead_ = false;
    std::deque<model::match_record::record> queue_;
    std::optional<model::match_record::record> running_;
    std::string runningKey_;
    // The last review restored, for the screen asking again, and which
    // kept reviews were found not to fit their records.
    mutable std::optional<analysis::MatchReview> lastShown_;
    mutable std::vector<std::string> unfit_;

    // Shared with the worker.
    mutable std::mutex mutex_;
    std::optional<analysis::MatchReview> finished_;
    bool jobEnded_ = false;
    std::atomic<std::size_t> done_{0};
    std::atomic<std::size_t> total_{0};
    std::atomic<bool> stopping_{false};

    // Last: destroyed first, so no job outlives what it uses.
    std::unique_ptr<analysis::BackgroundRunner> runner_;
};

}  // namespace review
