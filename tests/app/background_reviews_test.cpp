// The review of a finished match as the game runs it: started where the
// match ends, worked out on the coach's worker while the frames go on, kept,
// and started again after a kill.

#include "app/background_reviews.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/demo_player.h"
#include "match/scene/match_scene_fixture.h"
#include "model/match_record_documents.h"
#include "model/stat_data.h"
#include "review/kept_reviews.h"
#include "review/match_reviews.h"

namespace {

namespace mr = model::match_record;
using State = review::MatchReviews::State;

class BackgroundReviewsTest : public MatchSceneTest {
  protected:
    // Plays a one-point match to its end screen.
    void playOnePointMatch() {
        settings(1, false, false);
        ASSERT_NE(start(), nullptr);
        bool finished = false;
        app::DemoPlayer demo(0.3f, 1, [&finished] { finished = true; });
        demo.start();
        ASSERT_TRUE(advanceUntil([&finished] { return finished; }, 4000));
    }

    // Runs frames until the installed reviews have the match's review, for
    // up to a minute of real time: the worker runs on the wall clock.
    bool reviewedInTime(const mr::record& match) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            advance(0.25f);
            const review::MatchReviews* reviews = review::MatchReviews::installed();
            if (reviews && reviews->status(match).state == State::Done) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

TEST_F(BackgroundReviewsTest, TheMatchPlayedIsReviewedInTheBackgroundAndItsLuckCounted) {
    app::BackgroundReviews reviews;
    reviews.start();
    playOnePointMatch();
    const std::vector<mr::record> finished = mr::read_finished_records();
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_TRUE(reviewedInTime(finished[0]));

    const std::optional<analysis::MatchReview> review =
        review::MatchReviews::installed()->review(finished[0]);
    ASSERT_TRUE(review);
    ASSERT_EQ(review->games.size(), finished[0].games.size());
    EXPECT_EQ(review->games[0].actions.size(), finished[0].games[0].actions.size());
    EXPECT_GT(review->sides[mr::kPlayer].rolls, 0);
    EXPECT_GT(review->sides[mr::kComputer].decisions, 0);
    // The match was over when its review was kept: its luck is counted.
    EXPECT_EQ(model::stat_data().reviewed_games, 1);
}

TEST_F(BackgroundReviewsTest, AReviewCutShortByAKillStartsAgainAtTheNextStart) {
    std::vector<mr::record> finished;
    {
        app::BackgroundReviews killed;
        killed.start();
        playOnePointMatch();
        finished = mr::read_finished_records();
        ASSERT_EQ(finished.size(), 1u);
        // Gone while the review runs, before it could be kept.
        advance(0.2f);
        EXPECT_EQ(review::MatchReviews::installed()->status(finished[0]).state, State::Running);
    }
    EXPECT_TRUE(review::read_kept_reviews().empty());
    EXPECT_EQ(model::stat_data().reviewed_games, 0);

    app::BackgroundReviews restarted;
    EXPECT_EQ(review::MatchReviews::installed()->status(finished[0]).state, State::NotStarted);
    restarted.start();
    ASSERT_TRUE(reviewedInTime(finished[0]));
    EXPECT_EQ(review::read_kept_reviews().size(), 1u);
    EXPECT_EQ(model::stat_data().reviewed_games, 1);
}

}  // namespace
