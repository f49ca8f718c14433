// The coach's hints at the table: the best play's arrows, the list of the
// best three, a played step taking them away, the cube's advice, and the
// setting that turns hints off.

#include <chrono>
#include <cmath>
#include <thread>

#include "analysis/cube_decision.h"
#include "analysis/play_ranking.h"
#include "match/double_offer_popups.h"
#include "match/panels/hint_panel.h"
#include "match/panels/hint_texts.h"
#include "model/pref_data.h"
#include "model/stat_data.h"
#include "platform/engine/label.h"
#include "platform/engine/ui/button.h"
#include "platform/services/file_utils.h"
#include "positions.h"
#include "rules/network_evaluator.h"
#include "rules/network_input_key.h"
#include "table/board_picture.h"

namespace {

// Compares what the hint panel shows with results the test works out itself, using the same
// network and the same analysis code.
class Hints : public MatchSceneTest {
  protected:
    GameScene& resume(const saved_match::board_layout& layout,
                      const saved_match::dice_and_states& values) {
        // The match length of 5 is repeated in the match scores that the tests hand to the
        // analysis. Change it here and those must change too, or the expected hints will differ.
        settings(5, true, true);
        savedMatch(layout, values);
        GameScene* scene = start();
        EXPECT_NE(scene, nullptr);
        advance(1.0f);
        return *scene;
    }

    // EXPECT is used because the ASSERT macros cannot stand in a function that returns a value.
    HintPanel& panel() {
        auto* hints = dynamic_cast<HintPanel*>(find("gameScene/hintPanel"));
        EXPECT_NE(hints, nullptr);
        return *hints;
    }

    // The coach works on its own thread in real time: frames run until the
    // answer is on the table.
    template <typename Shown>
    bool frameUntil(Shown shown) {
        // Limited by real time and not by frame time, since the frames run much faster than the
        // coach's thread works.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            if (shown()) return true;
            advance(1.0f / 60.0f);
            // A short pause gives the coach's thread room to run, so this loop does not keep a
            // processor busy.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A last look after the deadline, in case the answer arrived with the final frame.
        return shown();
    }

    // The network the match plays with.
    static void loadNetwork(NetworkEvaluator& network) {
        // The file name is built from the scene's own checkpoint, so a new network is picked up
        // here without a change to the tests.
        EXPECT_TRUE(network.load(engine::FileUtils::getInstance().getWritablePath() + "ann-" +
                                 GameScene::CHECKPOINT + ".net"));
    }

    // The analyser's ranking of the player's roll at the match's score.
    static std::vector<analysis::RankedPlay> analysersRanking(const BoardPosition& position,
                                                              const BoardPosition::Dice& roll) {
        NetworkEvaluator network;
        loadNetwork(network);
        analysis::PlayRanker ranker(network);
        analysis::RankingSettings settings;
        // Five points to go on each side with the cube at 1 is the score at the start of the match
        // set up in resume. The ranking depends on the score, so another one could give another
        // best play.
        settings.score = analysis::MatchScore{5, 5, false, 1};
        return ranker.rank(position, OWNER_USER, roll, settings);
    }
};

TEST_F(Hints, TheArrowsAreTheAnalysersBestPlayAndAPlayedStepClearsThem) {
    GameScene& scene = resume(positions::start(), positions::userMoving(6, 2));
    HintPanel& hints = panel();
    ASSERT_TRUE(hints.getButton()->isVisible());
    EXPECT_TRUE(hints.getArrows().empty());

    tap(hints.getButton());
    // The ranking arrives later from the coach's thread, so the panel's plays and arrows may be
    // read only after this wait.
    ASSERT_TRUE(frameUntil([&] { return hints.getShownPlay().has_value(); }));
    EXPECT_FALSE(hints.getButton()->isVisible());

    // The position is rebuilt from the table's own maps, so the expected ranking is for the
    // checkers as they stand in the scene.
    BoardPosition position;
    position.loadPosition(scene.getTable().get_board_map(), scene.getTable().get_hit_map(),
                          scene.getTable().get_collect_map());
    const std::vector<analysis::RankedPlay> expected = analysersRanking(position, {6, 2});
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(hints.getPlays().size(), expected.size());
    EXPECT_EQ(hints.getPlays().front().move, expected.front().move);
    EXPECT_EQ(*hints.getShownPlay(), 0u);

    // One arrow per step, from the step's place to its target.
    const BackgammonMove& best = expected.front().move;
    // The sizes must agree before the loop below uses one index for both lists.
    ASSERT_EQ(hints.getArrows().size(), best.steps.size());
    // The point width is a fraction of the board picture, so it is multiplied by the width shown.
    // Half a point of tolerance lets an arrow end off centre but still on its own point.
    const float pointWidth =
        table::picture::kPointWidth * find("gameScene/board")->getBoundingBox().size.width;
    for (std::size_t i = 0; i < best.steps.size(); ++i) {
        const auto source = static_cast<unsigned>(best.steps[i][0]);
        const auto target = static_cast<unsigned>(best.steps[i][1]);
        EXPECT_NEAR(hints.getArrows()[i].from.x, highlightCentre(source).x, pointWidth / 2);
        EXPECT_NEAR(hints.getArrows()[i].to.x, highlightCentre(target).x, pointWidth / 2);
    }

    // The best three are listed with what each loses against the best.
    for (std::size_t i = 0; i < HintPanel::kListedPlays; ++i) {
        auto* entry = dynamic_cast<engine::Label*>(
            find("gameScene/hintPanel/" + std::string(HintPanel::kPlayPrefix) + std::to_string(i) +
                 "/" + HintPanel::kPlayText));
        ASSERT_NE(entry, nullptr) << "play " << i;
        // Lines are numbered from 1 while the list counts from 0. The loss is measured against the
        // first play, so the best play itself is listed with a loss of zero.
        EXPECT_EQ(
            entry->getString(),
            hint_texts::play_line(i + 1, expected[i].move, OWNER_USER,
                                  hint_texts::loss_millis(expected[0].equity, expected[i].equity)));
    }
    // Tapping the second shows its arrows.
    tap(find("gameScene/hintPanel/" + std::string(HintPanel::kPlayPrefix) + "1"));
    // The entry named with 1 is the second in the list, so the index shown is 1 as well.
    EXPECT_EQ(hints.getShownPlay(), std::optional<std::size_t>(1));
    EXPECT_EQ(hints.getArrows().size(), expected[1].move.steps.size());
    // Still one after looking at the second play: choosing from the list is part of the same hint
    // and is not counted again.
    EXPECT_EQ(model::stat_data().hints_used, 1);

    // The player plays by hand: the first step clears the hint.
    tap(topChecker(12));
    EXPECT_TRUE(hints.getArrows().empty());
    EXPECT_FALSE(hints.getShownPlay().has_value());
    EXPECT_FALSE(hints.getButton()->isVisible()) << "a hint is for a whole roll";
    tap(scene.getUndoButton());
    // Undoing the step makes the roll whole again, so the button returns, but the old arrows were
    // cleared and a new hint has to be asked for.
    EXPECT_TRUE(hints.getButton()->isVisible()) << "taken back, the roll may be asked about";
}

TEST_F(Hints, BeforeTheRollTheHintSaysWhetherToDouble) {
    resume(positions::start(), positions::userTurn());
    HintPanel& hints = panel();
    ASSERT_TRUE(hints.getButton()->isVisible());
    tap(hints.getButton());
    ASSERT_TRUE(frameUntil([this] { return find("gameScene/hintPanel/hintCube") != nullptr; }));
    const auto* advice = dynamic_cast<engine::Label*>(find("gameScene/hintPanel/hintCube"));
    ASSERT_NE(advice, nullptr);
    // The opening position is no double.
    EXPECT_EQ(advice->getString().rfind("No double:", 0), 0u) << advice->getString();
    tap(match()->getRollButton());
    EXPECT_EQ(find("gameScene/hintPanel/hintCube"), nullptr) << "the roll ends the question";
}

TEST_F(Hints, AtTheComputersDoubleTheHintSaysTakeOrPassOverTheOffer) {
    // Closed out, the user's turn passes at once to the computer, which is
    // far ahead and doubles before it rolls.
    GameScene& scene = resume(positions::userClosedOut(), positions::userTurn());
    ASSERT_EQ(scene.getActiveState(), RIVAL_TURN);
    HintPanel& hints = panel();
    ASSERT_TRUE(hints.getButton()->isVisible());
    tap(hints.getButton());
    ASSERT_TRUE(frameUntil([this] { return find("gameScene/hintPanel/hintCube") != nullptr; }));

    BoardPosition position;
    position.loadPosition(scene.getTable().get_board_map(), scene.getTable().get_hit_map(),
                          scene.getTable().get_collect_map());
    NetworkEvaluator network;
    loadNetwork(network);
    // The network judges from the side of the player it is given, here the computer, and chancesOf
    // is told the same side. Both must name the computer, as it is the one that doubles.
    const Chances rivalFrame =
        network.evaluateOne(networkInputKeyOf(position, OWNER_RIVAL)).chances;
    // The offer is still open, so the cube is judged as centred and at 1; neither side owns it
    // until the user has answered.
    const analysis::CubeDecision doublers =
        analysis::decideCube(analysis::chancesOf(OWNER_RIVAL, rivalFrame),
                             analysis::CubeOwner::Centred, analysis::MatchScore{5, 5, false, 1});
    const auto* advice = dynamic_cast<engine::Label*>(find("gameScene/hintPanel/hintCube"));
    ASSERT_NE(advice, nullptr);
    EXPECT_EQ(advice->getString(), hint_texts::take_advice(doublers, true));

    // Answered, the offer and its hint go.
    RequestDoublePopup* offer = nullptr;
    // The offer has to be found before it is answered, as the tap below takes it away.
    for (engine::Node* child : scene.getChildren()) {
        if (auto* popup = dynamic_cast<RequestDoublePopup*>(child)) offer = popup;
    }
    ASSERT_NE(offer, nullptr);
    engine::Button* take = nullptr;
    // The answer buttons sit one level down, inside a child of the popup, so two loops are needed
    // to reach them.
    for (engine::Node* child : offer->getChildren()) {
        for (engine::Node* part : child->getChildren()) {
            if (part->getTag() == GameScene::TAG_ACCEPT) take = dynamic_cast<engine::Button*>(part);
        }
    }
    tap(take);
    EXPECT_EQ(find("gameScene/hintPanel/hintCube"), nullptr);
    EXPECT_FALSE(hints.getButton()->isVisible());
}

TEST_F(Hints, TheSettingTurnsHintsOff) {
    model::pref_data prefs;
    prefs.hints_off = true;
    // Saved before resume starts the scene, so the match finds hints turned off from the
    // beginning.
    prefs.save();
    resume(positions::start(), positions::userMoving(6, 2));
    EXPECT_EQ(find("gameScene/hintPanel"), nullptr);
    // The scene's own pointer must be null too, so code using the panel has to allow for there
    // being none.
    EXPECT_EQ(match()->getHintPanel(), nullptr);
}

}  // namespace
