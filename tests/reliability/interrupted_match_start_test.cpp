// A match opened from the menu counts as started in the statistics, opens
// the saved match, then takes its stake; the saves land together through a
// journal. The game killed while they land must neither start the match
// without its stake nor count it twice.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/demo_player.h"
#include "app/game_start.h"
#include "game_folder.h"
#include "match/game_scene.h"
#include "model/saved_game_data.h"
#include "model/stat_data.h"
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

// Starts the game, lets the demo press "play now" and waits for the match.
void openAMatch(GameStage& stage) {
    ASSERT_TRUE(app::startGame());
    app::DemoPlayer demo(0.5f, 0, nullptr);
    demo.start();
    ASSERT_TRUE(stage.advanceUntil([&] { return runningMatch(stage) != nullptr; }, 15.0f));
    stage.advance(0.5f);
}

using Folder = std::map<std::string, std::string>;

Folder folderOf(const GameStage& stage) {
    engine::flushDocumentSaves();
    Folder folder;
    for (const auto& entry : std::filesystem::directory_iterator(stage.dataDir())) {
        folder[entry.path().filename().string()] = rwfile::readFile(entry.path().string());
    }
    return folder;
}

void putFolder(const Folder& folder) {
    for (const auto& [name, bytes] : folder) rwfile::writeFile(pathOf(name), bytes);
}

// The folder a kill leaves while the start of a match lands: the journal of
// every document the start changed written, and of those the named ones
// still as they were before.
struct KilledStart {
    Folder folder;
    std::uint32_t bet = 0;
};

KilledStart killDuringTheStart(std::initializer_list<const char*> notYetSaved) {
    GameStage first(testing_support::recordingRenderer());
    model::user_info player;
    player.credits = kCredits;
    player.save();
    const Folder before = folderOf(first);
    openAMatch(first);
    KilledStart killed;
    killed.bet = kCredits - model::user_info().credits;
    killed.folder = folderOf(first);
    std::vector<storage::pending_save> journal;
    for (const auto& [name, bytes] : killed.folder) {
        const auto old = before.find(name);
        const bool changed = old == before.end() || old->second != bytes;
        if (changed && name != storage::kPendingSavesDocument) journal.push_back({name, bytes});
    }
    killed.folder[storage::kPendingSavesDocument] = storage::pending_saves_text(journal);
    for (const char* name : notYetSaved) {
        const auto old = before.find(name);
        if (old == before.end()) {
            killed.folder.erase(name);
        } else {
            killed.folder[name] = old->second;
        }
    }
    return killed;
}

TEST(InterruptedMatchStart, AMatchFromTheMenuTakesItsStakeAndCountsOnce) {
    GameStage stage(testing_support::recordingRenderer());
    model::user_info player;
    player.credits = kCredits;
    player.save();
    openAMatch(stage);
    EXPECT_LT(model::user_info().credits, kCredits);
    EXPECT_EQ(model::stat_data().game, 1);
    EXPECT_TRUE(model::saved_game_data().active);
}

// GameScene::init (game_scene.cpp) opens the saved match in setValues() and
// takes the stake only after the table is built (takeStake); killed before
// the profile is replaced, the match must not resume without its stake.
TEST(InterruptedMatchStart, AMatchKilledBeforeItsStakeStillPaysIt) {
    const KilledStart killed = killDuringTheStart({"user_info.json"});
    ASSERT_GT(killed.bet, 0u);
    GameStage second(testing_support::recordingRenderer());
    putFolder(killed.folder);
    openAMatch(second);
    EXPECT_EQ(model::user_info().credits, kCredits - killed.bet) << "the stake was never taken";
}

// GameScene::init counts the match as started (stat_data::game_start) before
// setValues() opens the saved match; killed before the saved match is
// replaced, the next start must resume it rather than count a new one.
TEST(InterruptedMatchStart, AMatchKilledBeforeItOpensIsCountedOnce) {
    const KilledStart killed =
        killDuringTheStart({"user_info.json", "saved_game_data.json", "sg_board_layout.json",
                            "sg_dice_states.json", "sg_round_results.json"});
    GameStage second(testing_support::recordingRenderer());
    putFolder(killed.folder);
    openAMatch(second);
    EXPECT_EQ(model::stat_data().game, 1) << "one match started, counted twice";
}

}  // namespace
