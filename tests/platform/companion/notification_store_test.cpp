/*
 * Exercises the static show, cancel and load functions of NotificationStore, which keep
 * notifications in one JSON file. Saves are queued, so a test that reads or replaces the file
 * directly flushes them first. The remaining tests feed in damaged or partly valid documents and
 * check what load() still accepts.
 */
#include "platform/companion/notification_store.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>

#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "support/temp_dir.h"

namespace companion {
namespace {

using Notification = NotificationStore::Notification;

class NotificationStoreTest : public ::testing::Test {
  protected:
    testing_support::TempWritableDir dir;

    // Over the saves still queued, as a damage done to the file after them.
    static void writeDocument(const std::string& content) {
        engine::flushDocumentSaves();
        ASSERT_TRUE(engine::FileUtils::writeFileAtomically(NotificationStore::filePath(), content));
    }
};

TEST_F(NotificationStoreTest, ShowReplacesByIdAndCancelRemovesById) {
    NotificationStore::show(1, "first", 100);
    NotificationStore::show(2, "second", 200);
    NotificationStore::show(1, "first again", 150);
    // There is no flush before this, so load() has to reflect the shows above even if their saves
    // are still waiting.
    EXPECT_EQ(NotificationStore::load(),
              (std::vector<Notification>{{1, "first again", 150}, {2, "second", 200}}));

    NotificationStore::cancel(1);
    // Id 9 was never shown; cancelling it must leave the others alone.
    NotificationStore::cancel(9);
    EXPECT_EQ(NotificationStore::load(), (std::vector<Notification>{{2, "second", 200}}));
}

TEST_F(NotificationStoreTest, TheDocumentIsPlainJsonWithNothingLeftBeside) {
    NotificationStore::show(2, "Don't \"forget\" — ünïcode", 1766476800);
    // The file is read directly below, so the queued save has to reach the disk first.
    engine::flushDocumentSaves();
    rapidjson::Document document;
    document.Parse(engine::FileUtils::readWholeFile(NotificationStore::filePath()).c_str());
    ASSERT_TRUE(document.IsObject());
    const auto& entry = document["notifications"][0];
    EXPECT_EQ(entry["id"].GetInt(), 2);
    EXPECT_STREQ(entry["text"].GetString(), "Don't \"forget\" — ünïcode");
    EXPECT_EQ(entry["due"].GetInt64(), 1766476800);

    // Lists the whole folder, so a temporary file left over from saving would show up as a second
    // name.
    std::vector<std::string> files;
    for (const auto& item : std::filesystem::directory_iterator(dir.path())) {
        files.push_back(item.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{NotificationStore::kFileName});
}

TEST_F(NotificationStoreTest, ADamagedDocumentReadsAsNoneAndIsRepairedByTheNextShow) {
    // Among these are an empty file, cut-off JSON, a wrong type at the top level and a wrong type
    // for the list.
    const char* damaged[] = {
        "",
        "{",
        "[]",
        "null",
        "{\"notifications\": 5}",
        "{\"notifications\": [{\"id\": 1, \"text\": \"cut",
        "\xff\xfe\x00garbage",
    };
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        writeDocument(content);
        EXPECT_TRUE(NotificationStore::load().empty());
        // Must replace the damaged content as a whole, so that id 4 is the one entry read back.
        NotificationStore::show(4, "back", 10);
        EXPECT_EQ(NotificationStore::load(), (std::vector<Notification>{{4, "back", 10}}));
    }
}

TEST_F(NotificationStoreTest, OnlyWellFormedEntriesSurviveAndAnIdCountsOnce) {
    // Ids 1 and 6 survive. A text id, a numeric text, a missing or fractional due time and a bare
    // number each cost only their own entry. For the repeated id 1 the first entry wins, so due
    // stays 5 and not 9. A negative due time is accepted.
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
    EXPECT_EQ(NotificationStore::load(),
              (std::vector<Notification>{{1, "kept", 5}, {6, "kept too", -20}}));
}

TEST_F(NotificationStoreTest, NoDocumentMeansNoNotifications) {
    EXPECT_TRUE(NotificationStore::load().empty());
    // With nothing to remove, cancelling is not expected to create a document.
    NotificationStore::cancel(1);
    EXPECT_FALSE(std::filesystem::exists(NotificationStore::filePath()));
}

}  // namespace
}  // namespace companion
