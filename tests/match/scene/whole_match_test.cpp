// Whole matches played to the end through the player's own taps and drags.

#include <numeric>

#include "app/demo_player.h"
#include "match_scene_fixture.h"
#include "model/match_record_documents.h"
#include "model/saved_game_data.h"
#include "model/stat_data.h"

namespace {

// The points a recorded round gave its winner.
int pointsOf(const model::round_result& round) {
    const int cube = 1 << round.doubling_factor;
    switch (round.state) {
        case USER_WON_BACKGAMMON:
        case RIVAL_WON_BACKGAMMON:
            return 3 * cube;
        case USER_WON_GAMMON:
        case RIVAL_WON_GAMMON:
            return 2 * cube;
        default:
            return cube;
    }
}

class WholeMatch : public MatchSceneTest {
  protected:
    // Plays the match to its end screen; false when it does not get there.
    bool playToTheEnd(float limit) {
        bool finished = false;
        app::DemoPlayer demo(0.3f, 1, [&finished] { finished = true; });
        demo.start();
        return advanceUntil(
            [&] {
                watchRoundStarts();
                return finished;
            },
            limit);
    }

    // The cube rule of every round as it starts.
    void watchRoundStarts() {
        GameScene* scene = match();
        if (!scene || scene->getActiveState() != ROUND_START) return;
        const int score1 = scene->getUserScore(), score2 = scene->getRivalScore();
        EXPECT_EQ(
            scene->isDoublingAllowed(),
            match_rules::cube_usable(doubling_, crawford_, score1, score2, scene->getFinishPoint()))
            << score1 << ":" << score2;
    }

    // The score the recorded rounds add up to must be the score shown.
    void expectScoreOfRecordedRounds(const GameScene& scene) {
        int user = 0, rival = 0;
        for (const model::round_result& round : scene.getRoundResults()) {
            (round.state <= USER_WON_SINGLE ? user : rival) += pointsOf(round);
        }
        EXPECT_EQ(user, scene.getUserScore());
        EXPECT_EQ(rival, scene.getRivalScore());
        EXPECT_EQ(endScore_, std::make_pair(user, rival));
    }

    // The match as it was recorded: one game per round, each won by the
    // round's winner for its points, at the score the games before it left,
    // and every roll of it counted in the statistics.
    static void expectTheRecordOfTheMatch(const GameScene& scene) {
        namespace mr = model::match_record;
        const std::vector<mr::record> finished = mr::read_finished_records();
        ASSERT_EQ(finished.size(), 1u);
        const mr::record& recorded = finished.front();
        EXPECT_EQ(recorded.length, scene.getFinishPoint());
        EXPECT_EQ(recorded.winner,
                  scene.getUserScore() > scene.getRivalScore() ? mr::kPlayer : mr::kComputer);
        ASSERT_EQ(recorded.games.size(), scene.getRoundResults().size());
        std::array<int, 2> score{0, 0};
        int rolls = 0;
        for (std::size_t i = 0; i < recorded.games.size(); ++i) {
            const mr::game& game = recorded.games[i];
            const model::round_result& round = scene.getRoundResults()[i];
            EXPECT_EQ(game.score, score) << "game " << i + 1;
            EXPECT_EQ(game.winner, round.state <= USER_WON_SINGLE ? mr::kPlayer : mr::kComputer);
            EXPECT_EQ(game.points, pointsOf(round)) << "game " << i + 1;
            EXPECT_FALSE(game.actions.empty());
            score[static_cast<std::size_t>(game.winner)] += game.points;
            for (const mr::action& done : game.actions) {
                rolls += done.kind == mr::action_kind::roll;
            }
        }
        EXPECT_EQ(model::stat_data().rolls, rolls);
        EXPECT_GT(rolls, 0);
    }

    bool doubling_ = false;
    bool crawford_ = false;
};

TEST_F(WholeMatch, OnePointMatchWithoutTheCube) {
    settings(1, false, false);
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(playToTheEnd(4000));

    GameScene& scene = *match();
    EXPECT_EQ(scene.getActiveState(), MATCH_OVER);
    EXPECT_EQ(endScreens_, 1);
    ASSERT_EQ(scene.getRoundResults().size(), 1u);
    EXPECT_EQ(roundTables_, 1);
    EXPECT_EQ(scene.getRoundResults().front().doubling_factor, 0);
    EXPECT_GE(std::max(scene.getUserScore(), scene.getRivalScore()), 1);
    EXPECT_EQ(std::min(scene.getUserScore(), scene.getRivalScore()), 0);
    expectScoreOfRecordedRounds(scene);
    // The end screen closed the saved match; the statistics counted it.
    EXPECT_FALSE(model::saved_game_data().active);
    EXPECT_EQ(model::stat_data().game, 1);
    expectTheRecordOfTheMatch(scene);
}

TEST_F(WholeMatch, ThreePointMatchWithTheCubeAndTheCrawfordRule) {
    doubling_ = crawford_ = true;
    settings(3, true, true);
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(playToTheEnd(20000));

    GameScene& scene = *match();
    EXPECT_EQ(endScreens_, 1);
    EXPECT_GE(std::max(scene.getUserScore(), scene.getRivalScore()), 3);
    EXPECT_EQ(roundTables_, static_cast<int>(scene.getRoundResults().size()));
    expectScoreOfRecordedRounds(scene);
    expectTheRecordOfTheMatch(scene);
}

}  // namespace
