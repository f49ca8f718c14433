// The match review played through its screens: opened from a finished
// match's end screen and from the statistics' recent matches, the worst
// decision first, every decision of a game on the board, the analysis in
// the background with its progress, a kept review shown at once, and the
// match text exported.

#include "coach/review_scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "analysis/background_runner.h"
#include "analysis/coach_evaluator.h"
#include "app/demo_player.h"
#include "coach/review_board.h"
#include "economy/end_game_screen.h"
#include "economy/statistics/recent_matches_popup.h"
#include "economy/statistics/statistics_screen.h"
#include "match_scene_fixture.h"
#include "match_text_reader.h"
#include "model/match_record_documents.h"
#include "navigation/scene_factory.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "review/match_reviews.h"
#include "rules/ai_agent.h"
#include "rules/fallback_evaluator.h"
#include "support/played_match.h"

namespace {

namespace mr = model::match_record;

// Holds every evaluation until the test opens the gate.
class GatedEvaluator : public Evaluator {
  public:
    // The predicate lets a call that arrives after open() pass straight through. The lock is
    // dropped before the real evaluation, so the mutex guards the flag alone and open() never
    // waits for a computation.
    void evaluate(std::span<const NetworkInputKey> positions, std::span<Evaluation> out) override {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
        lock.unlock();
        inner_.evaluate(positions, out);
    }
    // The flag changes under the mutex, so a worker between testing it and going to sleep cannot
    // miss the wake-up. Nothing closes the gate again.
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

  private:
    FallbackEvaluator inner_;
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// The test's gate, lent to the service.
class LentEvaluator : public Evaluator {
  public:
    // The service's factory has to hand over a unique_ptr. This wrapper is what gets owned, while
    // the gate itself stays with the fixture, where the test can open it.
    explicit LentEvaluator(Evaluator& lent) : lent_(lent) {}
    void evaluate(std::span<const NetworkInputKey> positions, std::span<Evaluation> out) override {
        lent_.evaluate(positions, out);
    }

  private:
    Evaluator& lent_;
};

// Scenes run on the fixture's stage while the reviews service analyses on a background runner. A
// test calls installReviews first, brings up a review from the end screen, through openReview or
// from the recent matches, and pumps frames with waitForTheReview before it reads the analysis
// through shown().
class ReviewSceneTest : public MatchSceneTest {
  protected:
    void TearDown() override {
        // A worker still blocked at the gate could not finish, and anything in the teardown that
        // waits for it would hang, so the gate opens before all else.
        if (gate_) gate_->open();
        MatchSceneTest::TearDown();
        // The installed pointer is cleared before the service dies, so nobody can reach a
        // destroyed one through it.
        review::MatchReviews::install(nullptr);
        reviews_.reset();
    }

    // The reviews service on the coach's real network, or on an evaluator
    // that waits for the gate.
    void installReviews(bool gated) {
        const std::string network = AIAgent::checkpointNetworkPath(GameScene::CHECKPOINT);
        if (gated) gate_ = std::make_unique<GatedEvaluator>();
        // Null when the test is not gated, which is how the factory below chooses its evaluator.
        // The factory captures the pointer and the network path by value because it may run after
        // this method has returned.
        GatedEvaluator* gate = gate_.get();
        reviews_ = std::make_unique<review::MatchReviews>(
            [gate, network]() -> std::unique_ptr<Evaluator> {
                if (gate) return std::make_unique<LentEvaluator>(*gate);
                return analysis::coachEvaluator(network);
            },
            analysis::makeBackgroundRunner());
        review::MatchReviews::install(reviews_.get());
    }

    // Null both when no node has that name and when the node is of another type.
    ReviewScene* review() const { return dynamic_cast<ReviewScene*>(find(ReviewScene::NAME)); }
    // The review on screen; the test stops (the harness reports the throw)
    // when there is none.
    ReviewScene& shown() const {
        ReviewScene* screen = review();
        if (!screen) throw std::runtime_error("no review on the screen");
        return *screen;
    }

    // Counts back from the newest finished record: 0 is the match filed last. A failed ASSERT
    // leaves this helper but not the calling test, which is then stopped by the throw in shown().
    void openReview(int fromNewest) {
        ASSERT_TRUE(navigation::SceneFactory::getInstance().replaceScene(
            navigation::Destination::REVIEW, fromNewest));
        advance(0.05f);
        ASSERT_NE(review(), nullptr);
    }

    // Frames, with the worker given real time, until the review is shown.
    bool waitForTheReview(double seconds = 60) {
        // Measured on the wall clock, not in stage time: the analysis runs on a real thread, and
        // simulated frames alone would give it no time to finish.
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            const ReviewScene* screen = review();
            if (screen && screen->getReview()) return true;
            // The sleep yields to the worker; the frame after it lets the scene take up a review
            // that has become ready.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            stage_->frame();
        }
        return false;
    }

    // Plays a match to its end screen with the demo's taps.
    EndGameScreen* playToTheEndScreen() {
        settings(1, false, false);
        if (!start()) return nullptr;
        bool finished = false;
        app::DemoPlayer demo(0.3f, 1, [&finished] { finished = true; });
        demo.start();
        // Either signal ends the wait, as the end screen can appear before the demo reports that
        // it is done. Should the demo finish without one, the return below yields null and the
        // caller's ASSERT stops the test.
        if (!advanceUntil([&] { return finished || endScreen(); }, 4000)) return nullptr;
        return endScreen();
    }
    EndGameScreen* endScreen() const {
        GameScene* scene = match();
        if (!scene) return nullptr;
        // Direct children of the match scene are searched, not the whole tree.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<EndGameScreen*>(child)) return screen;
        }
        return nullptr;
    }

    // A missing label reads as an empty text, so a caller sees a failed comparison or search
    // instead of a null dereference.
    std::string shownText(const std::string& path) const {
        auto* label = dynamic_cast<engine::Label*>(find(path));
        return label ? label->getString() : std::string();
    }

    // Outlives the service that is lent it.
    std::unique_ptr<GatedEvaluator> gate_;
    // Declared after gate_ on purpose: members are destroyed in reverse order, so the service goes
    // before the evaluator it borrows.
    std::unique_ptr<review::MatchReviews> reviews_;
};

// The player's decision that lost most, found the long way: a play, a cube
// action or a double missed before a roll.
analysis::ActionRef largestLoss(const analysis::MatchReview& reviewed) {
    analysis::ActionRef worst;
    // Starting below zero lets a judged decision with a loss of 0 be chosen when nothing is worse.
    // The strict comparisons keep the earliest of equal losses.
    double most = -1;
    for (std::size_t g = 0; g < reviewed.games.size(); ++g) {
        const auto& actions = reviewed.games[g].actions;
        for (std::size_t a = 0; a < actions.size(); ++a) {
            if (actions[a].side != mr::kPlayer) continue;
            if (actions[a].judged && actions[a].loss > most) {
                most = actions[a].loss;
                worst = {g, a};
            }
            // One action can enter twice, for the play and for the double not offered before it.
            // The third member of the ref tells them apart: a play that lost 0.05 after a missed
            // double worth 0.3 is noted as {g, a, true}.
            if (actions[a].missedDouble && actions[a].missedLoss > most) {
                most = actions[a].missedLoss;
                worst = {g, a, true};
            }
        }
    }
    return worst;
}

// The stacks each step of the play moves from and to.
std::vector<ReviewBoard::Step> stepsOf(const BackgammonMove& play, int side) {
    std::vector<ReviewBoard::Step> steps;
    for (const BackgammonMove::Step& step : play.steps) {
        // The first two entries of a step are its from and to places as the mover counts them; the
        // side is needed to turn them into stacks on the board.
        steps.emplace_back(table::geometry::stack_of_place(side, step[0]),
                           table::geometry::stack_of_place(side, step[1]));
    }
    return steps;
}

// Works out from the reviewed action what the board should show, so it serves plays, cube actions
// and missed doubles alike. The ref matters as well as the action: the same roll is drawn
// differently when it is listed for its missed double.
void expectOnTheBoard(const ReviewScene& screen, const analysis::ActionRef& ref) {
    const analysis::ReviewedAction& action = screen.getReview()->at(ref);
    const ReviewBoard& board = *screen.getBoard();
    EXPECT_EQ(board.getStacks(), ReviewBoard::stacksOf(action.position));
    // A cube decision has no checkers to move, so arrows left over from an earlier row would be
    // caught here.
    if (action.kind != mr::action_kind::roll || ref.missedDouble) {
        EXPECT_TRUE(board.getArrowSteps().empty());
        return;
    }
    EXPECT_EQ(board.getDice(), action.dice);
    std::vector<ReviewBoard::Step> arrows;
    // When the played move was the best one, its arrows are expected once. Otherwise the played
    // steps come first and the best ones after: two played steps and one best step make three
    // arrows, in that order.
    if (action.bestMove.steps != action.playedMove.steps) {
        arrows = stepsOf(action.playedMove, action.side);
    }
    for (const auto& step : stepsOf(action.bestMove, action.side)) arrows.push_back(step);
    EXPECT_EQ(board.getArrowSteps(), arrows);
}

// Goes the whole way from a demo match to its review, then checks the list against largestLoss,
// which searches the games itself and does not rely on the order of reviewed.worst.
TEST_F(ReviewSceneTest, FromTheEndScreenTheWorstDecisionComesFirstAndEveryMoveShowsOnTheBoard) {
    installReviews(false);
    EndGameScreen* end = playToTheEndScreen();
    ASSERT_NE(end, nullptr);
    ASSERT_NE(end->getReviewButton(), nullptr);
    // The button may not be enabled as soon as the end screen appears, so frames run until it can
    // be tapped.
    ASSERT_TRUE(advanceUntil([&] { return end->getReviewButton()->isEnabled(); }, 30));
    tap(end->getReviewButton());
    advance(0.05f);
    ASSERT_TRUE(waitForTheReview());
    ReviewScene& screen = shown();
    const analysis::MatchReview& reviewed = *screen.getReview();
    // The review is of the match just played.
    EXPECT_EQ(reviewed.key, analysis::reviewKey(mr::read_finished_records().back()));

    // The whole match: the worst decisions, the largest loss first.
    EXPECT_EQ(screen.getScope(), ReviewScene::kWholeMatch);
    ASSERT_FALSE(screen.getListed().empty()) << "the demo's play lost nothing at all";
    EXPECT_EQ(screen.getListed(), reviewed.worst);
    EXPECT_EQ(screen.getListed().front(), largestLoss(reviewed));
    // Neighbours are compared with "at least", as two decisions may lose the same.
    for (std::size_t i = 1; i < screen.getListed().size(); ++i) {
        EXPECT_GE(reviewed.lossOf(screen.getListed()[i - 1]),
                  reviewed.lossOf(screen.getListed()[i]));
    }
    ASSERT_TRUE(screen.getShownAction());
    EXPECT_EQ(*screen.getShownAction(), largestLoss(reviewed));
    expectOnTheBoard(screen, largestLoss(reviewed));

    // The first game's moves, every action of it; a tapped row is shown.
    tap(find(std::string(ReviewScene::NAME) + "/" + ReviewScene::kNextScope));
    // The scope after the whole match is the index of the first game, counted from zero.
    EXPECT_EQ(screen.getScope(), 0);
    ASSERT_GE(screen.getListed().size(), 3u);
    for (std::size_t i = 0; i < screen.getListed().size(); ++i) {
        EXPECT_EQ(screen.getListed()[i], (analysis::ActionRef{0, i}));
    }
    // Rows count from zero too, so row2 is the third action, {0, 2}. The check for at least three
    // listed actions above guarantees that the row exists.
    tap(find(std::string(ReviewScene::NAME) + "/" + ReviewScene::LIST + "/row2"));
    ASSERT_TRUE(screen.getShownAction());
    EXPECT_EQ(*screen.getShownAction(), (analysis::ActionRef{0, 2}));
    expectOnTheBoard(screen, {0, 2});
}

// The gate makes the unfinished state certain: however fast the machine, no evaluation can
// complete before open(), so the progress node must be there and the review must not.
TEST_F(ReviewSceneTest, WhileTheAnalysisRunsItsProgressShowsAndAKeptReviewShowsAtOnce) {
    installReviews(true);
    // The record has to be filed before the scene opens, since openReview(0) picks the newest one
    // on file.
    mr::file_finished_record(testing_support::played_match(3, 7));
    openReview(0);
    // The worker waits at the gate; the frames go on, showing the progress.
    advance(1.0f);
    EXPECT_NE(find(std::string(ReviewScene::NAME) + "/" + ReviewScene::PROGRESS), nullptr);
    EXPECT_FALSE(shown().getReview());
    gate_->open();
    ASSERT_TRUE(waitForTheReview());
    EXPECT_EQ(find(std::string(ReviewScene::NAME) + "/" + ReviewScene::PROGRESS), nullptr);
    EXPECT_NE(find(std::string(ReviewScene::NAME) + "/" + ReviewScene::FIGURES), nullptr);
    // Copied, not referenced: the scene that owns this review is replaced just below.
    const analysis::MatchReview first = *shown().getReview();

    // Opened again, the kept review is there in its first frame.
    ASSERT_TRUE(
        navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::MENU));
    advance(0.05f);
    openReview(0);
    // There is deliberately no waitForTheReview here. openReview has advanced a mere 0.05 seconds,
    // so a review that had to be computed afresh would be likely to fail the next check.
    const std::optional<analysis::MatchReview>& again = shown().getReview();
    ASSERT_TRUE(again);
    EXPECT_EQ(find(std::string(ReviewScene::NAME) + "/" + ReviewScene::PROGRESS), nullptr);
    EXPECT_EQ(again->worst, first.worst);
    EXPECT_EQ(again->sides[mr::kPlayer].decisions, first.sides[mr::kPlayer].decisions);
}

// The page size is measured from the first page instead of being written down, so the test holds
// for a list of another height as long as the game has more actions than fit on one page.
TEST_F(ReviewSceneTest, AGameLongerThanTheListTurnsItsPagesRowAfterRow) {
    installReviews(false);
    mr::file_finished_record(testing_support::played_match(3, 7));
    openReview(0);
    ASSERT_TRUE(waitForTheReview());
    const std::string list = std::string(ReviewScene::NAME) + "/" + ReviewScene::LIST;
    tap(find(std::string(ReviewScene::NAME) + "/" + ReviewScene::kNextScope));
    const std::size_t actions = shown().getReview()->games[0].actions.size();
    const std::size_t perPage = shown().getListed().size();
    ASSERT_GT(actions, perPage);
    // On the first page the button for going back is still in the tree, but hidden.
    EXPECT_EQ(find(list + "/" + ReviewScene::kPreviousPage)->isVisible(), false);
    tap(find(list + "/" + ReviewScene::kNextPage));
    ASSERT_FALSE(shown().getListed().empty());
    // The second page carries on where the first ended. With 8 rows to a page, the first shows
    // actions 0 to 7 and this one starts at 8.
    EXPECT_EQ(shown().getListed().front(), (analysis::ActionRef{0, perPage}));
    // Row names start again on every page, so row0 must now lead to action perPage and not to
    // action 0.
    tap(find(list + "/row0"));
    EXPECT_EQ(shown().getShownAction(), (analysis::ActionRef{0, perPage}));
    tap(find(list + "/" + ReviewScene::kPreviousPage));
    EXPECT_EQ(shown().getListed().front(), (analysis::ActionRef{0, 0}));
}

// A round trip: the exported text is read back and compared with the record that was filed. The
// test does not wait for the analysis, so the export has to work from the record alone.
TEST_F(ReviewSceneTest, ExportWritesTheMatchTextIntoExportsAndSaysWhere) {
    installReviews(false);
    const mr::record played = testing_support::played_match(3, 11);
    mr::file_finished_record(played);
    openReview(0);
    tap(find(std::string(ReviewScene::NAME) + "/" + ReviewScene::kExportButton));
    const std::string message =
        shownText(std::string(ReviewScene::NAME) + "/" + ReviewScene::kExportMessage);
    // The path is taken from "exports/" to the end of the message, so a message with words after
    // the path would make the file impossible to open.
    const std::size_t at = message.find("exports/");
    ASSERT_NE(at, std::string::npos) << message;
    const std::string path = stage_->dataDir() + message.substr(at);
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<mr::record> read = model_testing::read_match_text(text.str());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->length, 3);
    // Fatal on a mismatch, because the loop below indexes both lists with the same g.
    ASSERT_EQ(read->games.size(), played.games.size());
    for (std::size_t g = 0; g < played.games.size(); ++g) {
        // The text writes each roll the higher die first.
        std::vector<mr::action> actions = played.games[g].actions;
        for (mr::action& done : actions) {
            // A record keeps the dice as rolled. A roll of {3, 5} is turned into {5, 3} before the
            // comparison, while {5, 3} and doubles stay as they are.
            if (done.dice[0] < done.dice[1]) std::swap(done.dice[0], done.dice[1]);
        }
        EXPECT_EQ(read->games[g].actions, actions) << "game " << g + 1;
        EXPECT_EQ(read->games[g].winner, played.games[g].winner);
        EXPECT_EQ(read->games[g].points, played.games[g].points);
    }
}

TEST_F(ReviewSceneTest, TheRecentMatchesListTheNewestFirstAndOpenTheOneTapped) {
    installReviews(false);
    // Nothing recorded yet: the list says so; the review has nothing to show.
    openReview(0);
    EXPECT_FALSE(
        find(std::string(ReviewScene::NAME) + "/" + ReviewScene::kExportButton)->isVisible());
    const mr::record older = testing_support::played_match(1, 3);
    const mr::record newer = testing_support::played_match(3, 5);
    // The order of filing decides which match is newer, so these two lines must not be swapped.
    mr::file_finished_record(older);
    mr::file_finished_record(newer);

    StatisticsScreen* stats = StatisticsScreen::create(model::stat_data());
    ASSERT_NE(stats, nullptr);
    // The lookups below start from this name, as in "stats/" followed by the button's name.
    stats->setName("stats");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(stats);
    engine::Director::getInstance().replaceScene(scene);
    advance(0.05f);
    tap(find(std::string("stats/") + StatisticsScreen::kRecentButtonName));
    const std::string list = std::string("stats/") + RecentMatchesPopup::NAME;
    ASSERT_NE(find(list), nullptr);
    // Rows are numbered from zero: match1 present and match2 absent means that two filed matches
    // give two rows.
    ASSERT_NE(find(list + "/match1"), nullptr);
    EXPECT_EQ(find(list + "/match2"), nullptr);
    // Takes the first label among the row's direct children; a row without one reads as empty and
    // fails the comparison.
    const auto rowText = [&](int row) {
        const engine::Node* entry = find(list + "/match" + std::to_string(row));
        for (const engine::Node* child : entry->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
                return label->getString();
            }
        }
        return std::string();
    };
    EXPECT_EQ(rowText(0), RecentMatchesPopup::rowText(newer));
    EXPECT_EQ(rowText(1), RecentMatchesPopup::rowText(older));

    tap(find(list + "/match1"));
    advance(0.05f);
    ASSERT_TRUE(waitForTheReview());
    // The second row was tapped, so the key must be that of the older match. A list that ignored
    // the row and opened the newest would fail here.
    EXPECT_EQ(shown().getReview()->key, analysis::reviewKey(older));
}

}  // namespace
