// A match whose last round is over, resumed on its round table and closed
// with "CONTINUE": the end screen pays the winnings and every round's
// experience, and the match is closed, the saves landing together through a
// journal. The game killed while they land (the profile saved, the saved
// match not yet closed) must not pay the same match again when it resumes.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/demo_player.h"
#include "app/game_start.h"
#include "game_folder.h"
#include "match/game_scene.h"
#include "match/saved/saved_match_documents.h"
#include "model/game_data.h"
#include "model/round_result.h"
#include "model/saved_game_data.h"
#include "model/storage/document_batch.h"
#include "model/storage/storage.h"
#include "model/user_info.h"
#include "platform/engine/scene.h"
#include "platform/services/document_saving_queue.h"
#include "support/game_stage.h"

namespace {

using reliability::pathOf;
using reliability::runningMatch;
using testing_support::GameStage;

constexpr std::uint32_t kCredits = 25000;
constexpr std::uint32_t kBet = 600;
const char* const kSavedMatch[] = {"saved_game_data.json", "sg_board_layout.json",
                                   "sg_dice_states.json", "sg_round_results.json"};

// A 3-point match won 3 : 1, its last round over and not yet continued.
void writeDecidedMatch() {
    model::user_info player;
    player.credits = kCredits;
    player.save();
    model::game_data settings;
    settings.bet = kBet;
    settings.room_id = 1;
    settings.finish_point = 3;
    settings.save();
    model::user_gen_info rival(4, 1, "avatars/3.png", "Agent_7");
    auto values = saved_match::dice_and_states::new_match(rival);
    values.activeState = saved_match::kStateRoundOver;
    values.overallScore1 = 3;
    values.overallScore2 = 1;
    values.turnScore1 = 2;
    saved_match::save_dice_and_states(values);
    saved_match::save_round_results({model::round_result(USER_WON_SINGLE, 0, 1.5f),
                                     model::round_result(RIVAL_WON_SINGLE, 0, 1.5f),
                                     model::round_result(USER_WON_GAMMON, 0, 1.5f)});
    saved_match::board_layout over;
    over.places[26].assign(15, 0);
    over.places[0].assign(15, 1);
    saved_match::save_board_layout(over);
    model::saved_game_data open;
    open.active = true;
    open.save();
}

std::map<std::string, std::string> savedMatchBytes() {
    std::map<std::string, std::string> bytes;
    for (const char* name : kSavedMatch) bytes[name] = rwfile::readFile(pathOf(name));
    return bytes;
}

// Starts the game on the folder and plays on until the end screen shows.
void playToTheEndScreen(GameStage& stage) {
    ASSERT_TRUE(app::startGame());
    app::DemoPlayer demo(0.5f, 1, [] {});
    demo.start();
    ASSERT_TRUE(stage.advanceUntil(
        [&] {
            const GameScene* playing = runningMatch(stage);
            return playing && playing->getActiveState() == MATCH_OVER;
        },
        30.0f));
    stage.advance(1.0f);
}

struct Belongings {
    std::uint32_t credits = 0;
    std::uint32_t experience = 0;
};

Belongings belongings() {
    const model::user_info player;
    return {player.credits, player.total_exp};
}

TEST(InterruptedPayout, AWonMatchPaysOnceWhenItsEndScreenIsOpen) {
    GameStage stage(testing_support::recordingRenderer());
    writeDecidedMatch();
    playToTheEndScreen(stage);
    const Belongings paid = belongings();
    EXPECT_EQ(paid.credits, kCredits + 2 * kBet);
    EXPECT_GT(paid.experience, 0u);
    EXPECT_FALSE(model::saved_game_data().active);
}

// GameScene::openEndScreen (game_scene_round_end.cpp) builds the end screen,
// which pays at once (EndGameScreen::pay), and then closes the saved match
// with setDefaults(); killed in between, the game must not resume the match
// on its round table and pay it a second time.
TEST(InterruptedPayout, AMatchKilledAfterItsPayoutDoesNotPayAgain) {
    std::map<std::string, std::string> folder;
    Belongings paid;
    {
        GameStage first(testing_support::recordingRenderer());
        writeDecidedMatch();
        const std::map<std::string, std::string> beforeTheEnd = savedMatchBytes();
        playToTheEndScreen(first);
        paid = belongings();
        // What a kill right after the payout leaves: the journal of the
        // closing written, the profile (and the market's record) saved, the
        // saved match not yet closed.
        engine::flushDocumentSaves();
        for (const auto& entry : std::filesystem::directory_iterator(first.dataDir())) {
            const std::string name = entry.path().filename().string();
            folder[name] = rwfile::readFile(entry.path().string());
        }
        std::vector<storage::pending_save> journal;
        for (const auto& [name, bytes] : beforeTheEnd) {
            journal.push_back({name, folder[name]});
            folder[name] = bytes;
        }
        folder[storage::kPendingSavesDocument] = storage::pending_saves_text(journal);
    }
    GameStage second(testing_support::recordingRenderer());
    for (const auto& [name, bytes] : folder) rwfile::writeFile(pathOf(name), bytes);
    // The closed match must not come back: the start goes on to the menu
    // rather than to the paid match's round table.
    ASSERT_TRUE(app::startGame());
    ASSERT_TRUE(second.advanceUntil(
        [&] {
            const engine::Scene* scene = second.scene();
            return runningMatch(second) || (scene && scene->getChildByName("menuScene"));
        },
        10.0f));
    EXPECT_EQ(runningMatch(second), nullptr) << "the paid match resumed";
    EXPECT_FALSE(model::saved_game_data().active);
    const Belongings after = belongings();
    EXPECT_EQ(after.credits, paid.credits) << "the winnings paid twice";
    EXPECT_EQ(after.experience, paid.experience) << "the experience granted twice";
}

}  // namespace
