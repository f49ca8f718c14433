/*
 * Exercises a small store of notifications kept in one JSON document, through its show, cancel and
 * load calls and through the file itself. Saves are queued: load() already reflects them, but a
 * test that reads or overwrites the file directly has to flush the queue first. The fixture gives
 * each test its own temporary directory, so no document carries over.
 */
#include "platform/companion/notification_store.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>

#include "platform/services/document_saving.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/json_reading.h"
#include "platform/services/log.h"
#include "support/temp_dir.h"

namespace companion {
namespace {

using Notification = NotificationStore::Notification;

class NotificationStoreTest : public ::testing::Test {
  protected:
    testing_support::TempWritableDir dir;

    // Over the saves still queued, as a damage done to the file after them.
    static void writeDocument(const std::string& content) {
        // Without the flush, a save still in the queue could land after this write and replace the
        // content the test wants to be read.
        engine::flushDocumentSaves();
        ASSERT_TRUE(engine::FileUtils::writeFileAtomically(NotificationStore::filePath(), content));
    }
};

TEST_F(NotificationStoreTest, ShowReplacesByIdAndCancelRemovesById) {
    NotificationStore::show(1, "first", 100);
    NotificationStore::show(2, "second", 200);
    NotificationStore::show(1, "first again", 150);
    // Showing id 1 again changes its entry in place, so it stays ahead of id 2.
    EXPECT_EQ(NotificationStore::load(),
              (std::vector<Notification>{{1, "first again", 150}, {2, "second", 200}}));

    NotificationStore::cancel(1);
    // No entry has id 9, and cancelling it leaves the rest alone.
    NotificationStore::cancel(9);
    EXPECT_EQ(NotificationStore::load(), (std::vector<Notification>{{2, "second", 200}}));
}

TEST_F(NotificationStoreTest, TheDocumentIsPlainJsonWithNothingLeftBeside) {
    NotificationStore::show(2, "Don't \"forget\" — ünïcode", 1766476800);
    engine::flushDocumentSaves();
    rapidjson::Document document;
    ASSERT_TRUE(engine::parseJson(engine::FileUtils::readWholeFile(NotificationStore::filePath()),
                                  document));
    ASSERT_TRUE(document.IsObject());
    const auto& entry = document["notifications"][0];
    EXPECT_EQ(entry["id"].GetInt(), 2);
    EXPECT_STREQ(entry["text"].GetString(), "Don't \"forget\" — ünïcode");
    EXPECT_EQ(entry["due"].GetInt64(), 1766476800);

    std::vector<std::string> files;
    for (const auto& item : std::filesystem::directory_iterator(dir.path())) {
        files.push_back(item.path().filename().string());
    }
    // The exact list also rules out a leftover temporary file or a previous version after a single
    // save.
    EXPECT_EQ(files, std::vector<std::string>{NotificationStore::kFileName});
}

// A damaged document reads as the version before it (the damaged one set
// aside and logged), else as none; the next show writes a whole one.
TEST_F(NotificationStoreTest, ADamagedDocumentReadsAsItsPreviousVersionElseAsNone) {
    // The samples include valid JSON that is not an object, text cut off in the middle, and
    // nesting deep enough to exhaust the stack of a reader that recurses for each bracket.
    const std::string damaged[] = {
        "",
        "{",
        "[]",
        "null",
        "{\"notifications\": [{\"id\": 1, \"text\": \"cut",
        "\xff\xfe\x00garbage",
        std::string(200000, '['),
    };
    engine::Log::setQuiet(true);
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 20));
        writeDocument(content);
        // This comes after writeDocument has flushed the queue, so no pending save can bring the
        // previous version back and load() has nothing to fall back on.
        std::filesystem::remove(engine::previousGenerationPath(NotificationStore::filePath()));
        engine::Log::takeRecent();
        EXPECT_TRUE(NotificationStore::load().empty());
        EXPECT_NE(engine::Log::takeRecent().find("notifications.json could not be read"),
                  std::string::npos);
        NotificationStore::show(4, "first", 10);
        // Two saves are needed: the second leaves "first" as the previous version, and that is
        // what load() returns once the current file is damaged.
        NotificationStore::show(4, "second", 20);
        engine::flushDocumentSaves();
        writeDocument(content);
        EXPECT_EQ(NotificationStore::load(), (std::vector<Notification>{{4, "first", 10}}));
        // The new entry must join the recovered list, not replace it.
        NotificationStore::show(5, "back", 30);
        EXPECT_EQ(NotificationStore::load(),
                  (std::vector<Notification>{{4, "first", 10}, {5, "back", 30}}));
    }
    engine::Log::setQuiet(false);
}

TEST_F(NotificationStoreTest, OnlyWellFormedEntriesSurviveAndAnIdCountsOnce) {
    writeDocument(R"({"notifications": [
        {"id": 1, "text": "kept", "due": 5},
        {"id": "2", "text": "id is text", "due": 5},
        {"id": 3, "text": 3, "due": 5},
        {"id": 4, "text": "no due"},
        {"id": 5, "text": "due is fractional", "due": 1.5},
        7,
        {"id": 1, "text": "repeated id", "due": 9},
        {"id": 6, "text": "kept too", "due": -20}
    ]})");
    // For a repeated id in the file the first entry wins, unlike show(), where the later one does.
    // A negative due is still a whole number and is kept.
    EXPECT_EQ(NotificationStore::load(),
              (std::vector<Notification>{{1, "kept", 5}, {6, "kept too", -20}}));
}

TEST_F(NotificationStoreTest, NoDocumentMeansNoNotifications) {
    EXPECT_TRUE(NotificationStore::load().empty());
    // Cancelling when nothing is stored must not create a document.
    NotificationStore::cancel(1);
    EXPECT_FALSE(std::filesystem::exists(NotificationStore::filePath()));
}

}  // namespace
}  // namespace companion
