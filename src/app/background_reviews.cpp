#include "app/background_reviews.h"

#include "analysis/background_runner.h"
#include "analysis/coach_evaluator.h"
#include "match/game_scene.h"
#include "match/saved/open_match.h"
#include "platform/engine/scheduler.h"
#include "review/match_reviews.h"
#include "rules/ai_agent.h"

namespace app {

namespace {

constexpr const char* kPollKey = "match reviews";
// How often a finished review is looked for: the screen shows the progress
// itself, so a few times a second is plenty. Without a thread the review is
// worked out by the polls, a slice each frame.
float pollSeconds() {
    return analysis::backgroundRunnerHasThread() ? 0.25f : 0.0f;
}
// A match is filed in the same call that makes its end screen.
constexpr float kFiledDelay = 0.1f;

void keepPolling(review::MatchReviews& reviews) {
    engine::Scheduler& scheduler = engine::Scheduler::getInstance();
    if (!reviews.busy() || scheduler.isScheduled(kPollKey, &reviews)) return;
    scheduler.schedule(
        [&reviews](float) {
            reviews.poll();
            if (!reviews.busy()) engine::Scheduler::getInstance().unschedule(kPollKey, &reviews);
        },
        &reviews, pollSeconds(), engine::Scheduler::kRepeatForever, 0.0f, false, kPollKey);
}

}  // namespace

BackgroundReviews::BackgroundReviews() {
    const std::string networkPath = AIAgent::checkpointNetworkPath(GameScene::CHECKPOINT);
    reviews_ = std::make_unique<review::MatchReviews>(
        [networkPath] { return analysis::coachEvaluator(networkPath); },
        analysis::backgroundRunnerHasThread() ? analysis::makeBackgroundRunner() : nullptr);
    reviews_->holdLuckWhile(&saved_match::is_match_open);
    review::MatchReviews::install(reviews_.get());
}

BackgroundReviews::~BackgroundReviews() {
    engine::Scheduler::getInstance().unscheduleAllForTarget(reviews_.get());
    review::MatchReviews::install(nullptr);
}

void BackgroundReviews::start() {
    reviews_->start();
    keepPolling(*reviews_);
}

void BackgroundReviews::matchEnded() {
    review::MatchReviews* reviews = review::MatchReviews::installed();
    if (!reviews) return;
    engine::Scheduler::getInstance().schedule(
        [reviews](float) {
            reviews->start();
            keepPolling(*reviews);
        },
        reviews, 0.0f, 0, kFiledDelay, false, "match ended");
}

}  // namespace app
