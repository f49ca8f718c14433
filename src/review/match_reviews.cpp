#include "review/match_reviews.h"

#include <algorithm>
#include <utility>

#include "model/match_record_documents.h"
#include "model/stat_data.h"
#include "model/storage/document_batch.h"

namespace review {

namespace {

namespace mr = model::match_record;

MatchReviews* g_installed = nullptr;

// The one place where a kept review's luck joins the statistics: the
// player's luck over the match's games.
void countReviewedLuck(const analysis::MatchReview& reviewed) {
    model::stat_data stats;
    model::add_reviewed_luck(stats, reviewed.sides[mr::kPlayer].luck,
                             static_cast<int>(reviewed.games.size()));
}

}  // namespace

MatchReviews::MatchReviews(EvaluatorMaker makeEvaluator,
                           std::unique_ptr<analysis::BackgroundRunner> runner,
                           analysis::RankingSettings settings)
    : makeEvaluator_(std::move(makeEvaluator)),
      settings_(std::move(settings)),
      runner_(std::move(runner)) {}

MatchReviews::~MatchReviews() {
    if (g_installed == this) g_installed = nullptr;
    stopping_ = true;
    runner_.reset();
}

MatchReviews* MatchReviews::installed() {
    return g_installed;
}

void MatchReviews::install(MatchReviews* reviews) {
    g_installed = reviews;
}

Evaluator& MatchReviews::evaluator() {
    if (!evaluator_) evaluator_ = makeEvaluator_();
    return *evaluator_;
}

const std::vector<KeptReview>& MatchReviews::kept() const {
    if (!keptRead_) {
        kept_ = read_kept_reviews();
        keptRead_ = true;
    }
    return kept_;
}

const KeptReview* MatchReviews::keptFor(const std::string& key) const {
    kept();
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&key](const KeptReview& k) { return k.key == key; });
    return found == kept_.end() ? nullptr : &*found;
}

void MatchReviews::start() {
    const std::vector<mr::record> finished = mr::read_finished_records();
    // The newest first; one already waiting or running is not asked twice.
    for (auto match = finished.rbegin(); match != finished.rend(); ++match) {
        const std::string key = analysis::reviewKey(*match);
        const bool waiting = std::any_of(queue_.begin(), queue_.end(), [&key](const mr::record& r) {
            return analysis::reviewKey(r) == key;
        });
        if (!keptFor(key) && !waiting && key != runningKey_) queue_.push_back(*match);
    }
    handOverNext();
}

void MatchReviews::prioritise(const mr::record& match) {
    const std::string key = analysis::reviewKey(match);
    if (key == runningKey_ || restoredFor(match)) return;
    std::erase_if(queue_, [&key](const mr::record& r) { return analysis::reviewKey(r) == key; });
    queue_.push_front(match);
    handOverNext();
}

bool MatchReviews::busy() const {
    return running_.has_value() || !queue_.empty();
}

void MatchReviews::handOverNext() {
    if (running_ || queue_.empty()) return;
    running_ = std::move(queue_.front());
    queue_.pop_front();
    runningKey_ = analysis::reviewKey(*running_);
    done_ = 0;
    total_ = 0;
    {
        const std::lock_guard lock(mutex_);
        finished_.reset();
        jobEnded_ = false;
    }
    runner_->run([this, match = *running_] {
        const analysis::ReviewProgress progress = [this](std::size_t done, std::size_t total) {
            done_ = done;
            total_ = total;
            return !stopping_.load();
        };
        std::optional<analysis::MatchReview> result =
            stopping_ ? std::nullopt
                      : analysis::review_match(match, evaluator(), progress, settings_);
        const std::lock_guard lock(mutex_);
        finished_ = std::move(result);
        jobEnded_ = true;
    });
}

void MatchReviews::poll() {
    std::optional<analysis::MatchReview> result;
    {
        const std::lock_guard lock(mutex_);
        if (!jobEnded_) return;
        result = std::move(finished_);
        finished_.reset();
        jobEnded_ = false;
    }
    if (running_ && result) keep(*result);
    running_.reset();
    runningKey_.clear();
    handOverNext();
}

void MatchReviews::keep(const analysis::MatchReview& reviewed) {
    kept();
    // Only reviews of matches still kept stay, the oldest dropped first.
    std::vector<std::string> keys;
    for (const mr::record& finished : mr::read_finished_records()) {
        keys.push_back(analysis::reviewKey(finished));
    }
    std::erase_if(kept_, [&](const KeptReview& k) {
        return k.key == reviewed.key || std::find(keys.begin(), keys.end(), k.key) == keys.end();
    });
    KeptReview kept = kept_of(reviewed);
    kept.luckCounted = true;
    kept_.push_back(std::move(kept));
    if (kept_.size() > kReviewsKept) kept_.erase(kept_.begin());
    // The luck is counted and marked counted together.
    const storage::document_batch together;
    countReviewedLuck(reviewed);
    write_kept_reviews(kept_);
}

const analysis::MatchReview* MatchReviews::restoredFor(const mr::record& match) const {
    const std::string key = analysis::reviewKey(match);
    if (lastShown_ && lastShown_->key == key) return &*lastShown_;
    const KeptReview* kept = keptFor(key);
    if (!kept || std::find(unfit_.begin(), unfit_.end(), key) != unfit_.end()) return nullptr;
    std::optional<analysis::MatchReview> restoredReview = restored(match, *kept);
    if (!restoredReview) {
        unfit_.push_back(key);
        return nullptr;
    }
    lastShown_ = std::move(restoredReview);
    return &*lastShown_;
}

MatchReviews::Status MatchReviews::status(const mr::record& match) const {
    const std::string key = analysis::reviewKey(match);
    if (key == runningKey_) {
        const std::size_t total = total_;
        const double share = total > 0 ? static_cast<double>(done_) / total : 0.0;
        return {State::Running, std::min(share, 1.0)};
    }
    if (restoredFor(match)) return {State::Done, 1.0};
    return {};
}

std::optional<analysis::MatchReview> MatchReviews::review(const mr::record& match) const {
    const analysis::MatchReview* restoredReview = restoredFor(match);
    if (!restoredReview) return std::nullopt;
    return *restoredReview;
}

}  // namespace review
