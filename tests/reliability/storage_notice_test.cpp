// What the player is told about the saved progress, through the real
// start-up: a damaged document replaced by its previous version, saving
// that stops and works again.

#include "app/storage_notice.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "app/game_start.h"
#include "game_folder.h"
#include "model/stat_data.h"
#include "model/storage/storage.h"
#include "model/user_info.h"
#include "navigation/scene_factory.h"
#include "platform/engine/label.h"
#include "platform/services/document_saving.h"
#include "platform/services/document_saving_queue.h"
#include "services/localization.h"
#include "support/game_stage.h"
#include "support/unwritable_places.h"

namespace {

using reliability::pathOf;
using testing_support::GameStage;

// While it lives, no file of this process grows past a few bytes, and a
// write beyond that fails rather than ending the process.
struct FullDisk {
    FullDisk() : signal(std::signal(SIGXFSZ, SIG_IGN)), full(testing_support::limitFileSize(16)) {}
    ~FullDisk() { clear(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    void clear() {
        testing_support::liftFileSizeLimit();
        std::signal(SIGXFSZ, signal);
    }

    void (*signal)(int);
    bool full;
};

class StorageNoticeTest : public ::testing::Test {
  protected:
    StorageNoticeTest() { engine::resetDocumentWriteFailures(); }
    ~StorageNoticeTest() override { engine::resetDocumentWriteFailures(); }

    // The text of the banner on screen, or "" when there is none.
    std::string shownNotice() const {
        engine::Node* banner = stage.find(app::StorageNotice::kNodeName);
        if (!banner || banner->getChildren().empty()) return "";
        auto* text = dynamic_cast<engine::Label*>(banner->getChildren().front());
        return text ? text->getString() : "";
    }
    bool waitForNotice(const std::string& key, float seconds = 2.0f) {
        return stage.advanceUntil([&] { return shownNotice() == Localization::localize(key); },
                                  seconds);
    }

    GameStage stage{testing_support::recordingRenderer()};
};

TEST_F(StorageNoticeTest, ADamagedProfileComesBackFromItsPreviousVersionAndThePlayerIsToldOnce) {
    model::user_info player;
    player.credits = 20000;
    player.save();
    player.credits = 25000;
    player.save();
    engine::flushDocumentSaves();
    const std::string stored = rwfile::readFile(pathOf("user_info.json"));
    rwfile::writeFile(pathOf("user_info.json"), stored.substr(0, stored.size() / 2));
    GameStage::takeLog();

    ASSERT_TRUE(app::startGame());
    ASSERT_TRUE(stage.advanceUntil([&] { return reliability::menuShown(stage); }, 15.0f));
    EXPECT_EQ(model::user_info().credits, 20000u) << "the previous version's credits";
    EXPECT_TRUE(std::filesystem::exists(pathOf("user_info.json.damaged-1")));
    EXPECT_NE(GameStage::takeLog().find("user_info.json could not be read"), std::string::npos);
    ASSERT_TRUE(waitForNotice("NOTICE_PROGRESS_UNREADABLE"));

    // A tap puts it away for good, whatever is read later.
    stage.tap(app::StorageNotice::kNodeName);
    stage.advance(0.2f);
    EXPECT_EQ(shownNotice(), "");
    rwfile::writeFile(pathOf("stat_data.json"), "{");
    EXPECT_EQ(model::stat_data().game, 0);
    stage.advance(1.0f);
    EXPECT_EQ(shownNotice(), "") << "one notice a run";
}

TEST_F(StorageNoticeTest, SavingThatStopsAndWorksAgainIsToldEachTime) {
    ASSERT_TRUE(reliability::startOnTheMenu(stage));
    stage.advance(1.0f);
    EXPECT_EQ(shownNotice(), "") << "nothing to tell";

    // A disk that has filled up: no save can land, what is stored reads on.
    engine::flushDocumentSaves();
    FullDisk disk;
    ASSERT_TRUE(disk.full);
    model::stat_data stats;
    stats.game = 12;
    stats.save();
    // The virtual clock runs far ahead of the writer thread.
    engine::flushDocumentSaves();
    ASSERT_TRUE(waitForNotice("NOTICE_SAVING_FAILED"));
    // It follows the player to the next screen while it is up.
    engine::Scene* menu = stage.scene();
    ASSERT_TRUE(
        navigation::SceneFactory::getInstance().replaceScene(navigation::Destination::SETTINGS));
    ASSERT_TRUE(stage.advanceUntil([&] { return stage.scene() != menu; }, 2.0f));
    stage.advance(0.5f);
    EXPECT_EQ(shownNotice(), Localization::localize("NOTICE_SAVING_FAILED"));

    disk.clear();
    stats.save();
    engine::flushDocumentSaves();
    stage.tap(app::StorageNotice::kNodeName);
    ASSERT_TRUE(waitForNotice("NOTICE_SAVING_AGAIN"));
    EXPECT_EQ(model::stat_data().game, 12);
    // It goes by itself after a while.
    stage.advance(app::StorageNotice::kShownSeconds + 0.5f);
    EXPECT_EQ(shownNotice(), "");
}

}  // namespace
