/*
 * Exercises the write batching of document saves and the journal that lets an interrupted batch be
 * completed at the next start. While a storage::document_batch is open, writes made on its thread
 * are held back, yet FileOperation reads on that thread already return them. The helpers onDisk
 * and journalLeft look at the files themselves instead, so a test can compare the two views. The
 * later tests plant a journal by hand and call finish_pending_saves, which has to apply it
 * completely or leave the documents alone.
 */
#include "model/storage/document_batch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "model/storage/storage.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "support/temp_dir.h"

namespace {

using storage::pending_save;

// The disk itself, once the saves queued so far are written.
std::string onDisk(const testing_support::TempWritableDir& dir, const std::string& name) {
    // Saves go through a queue, so without this flush the read could still find the previous
    // contents.
    engine::flushDocumentSaves();
    return engine::FileUtils::readWholeFile(dir.path() + name);
}

// Nothing pending: the journal is missing or empty.
bool journalLeft(const testing_support::TempWritableDir& dir) {
    engine::flushDocumentSaves();
    return !engine::FileUtils::readWholeFile(dir.path() + storage::kPendingSavesDocument).empty();
}

TEST(DocumentBatch, HoldsItsWritesUntilItClosesAndReadsThemBack) {
    testing_support::TempWritableDir dir;
    FileOperation::writeToFile("user_info.json", "{\"credits\": 100}", true);
    FileOperation::writeToFile("stat_data.json", "{\"game\": 0}", false);
    // The profile is written with the scrambling flag set, so its raw bytes are captured for
    // comparison instead of being matched against the JSON text.
    const std::string oldProfile = onDisk(dir, "user_info.json");
    {
        const storage::document_batch outer;
        FileOperation::writeToFile("stat_data.json", "{\"game\": 1}", false);
        {
            // A batch opened inside another joins it: nothing lands when it closes.
            const storage::document_batch inner;
            FileOperation::writeToFile("user_info.json", "{\"credits\": 50}", true);
            FileOperation::writeToFile("user_info.json", "{\"credits\": 40}", true);
        }
        // Closing the inner batch released nothing, and the flush inside onDisk does not push held
        // writes out: both files keep their earlier contents.
        EXPECT_EQ(onDisk(dir, "stat_data.json"), "{\"game\": 0}");
        EXPECT_EQ(onDisk(dir, "user_info.json"), oldProfile);
        EXPECT_FALSE(std::filesystem::exists(dir.path() + "saved_game_data.json"));
        EXPECT_EQ(FileOperation::readFromFile("stat_data.json", false), "{\"game\": 1}");
        // Of the two held writes to one document the later counts: the file still has 100, 50 was
        // replaced, and 40 is read.
        EXPECT_EQ(FileOperation::readFromFile("user_info.json", true), "{\"credits\": 40}");
        // A document that was never written reads as empty text inside a batch too.
        EXPECT_EQ(FileOperation::readFromFile("saved_game_data.json", false), "");
    }
    EXPECT_EQ(onDisk(dir, "stat_data.json"), "{\"game\": 1}");
    EXPECT_EQ(readwritefile::readFileEncrypt("user_info.json"), "{\"credits\": 40}");
    // A journal that outlived the close would be replayed at the next start, over whatever was
    // saved in between.
    EXPECT_FALSE(journalLeft(dir));
}

TEST(DocumentBatch, OtherThreadsSaveAtOnce) {
    testing_support::TempWritableDir dir;
    const storage::document_batch batch;
    std::thread other([] { FileOperation::writeToFile("ai_notes.json", "{}", false); });
    // Joining first guarantees that the write was issued before onDisk flushes. The batch is still
    // open here, so only its own thread's writes are held.
    other.join();
    EXPECT_EQ(onDisk(dir, "ai_notes.json"), "{}");
}

TEST(DocumentBatch, JournalTextKeepsAnyBytes) {
    // The explicit length 5 is needed because the text begins with a zero byte, where a plain
    // literal would end. The other bytes are 0x01, 0xff, a quote and a backslash, which JSON text
    // cannot carry unescaped or, for 0xff, as valid UTF-8. The second entry checks that an empty
    // document stays in the list.
    const std::vector<pending_save> saves = {{"user_info.json", std::string("\0\x01\xff\"\\", 5)},
                                             {"empty.json", ""}};
    const auto parsed = storage::parse_pending_saves(storage::pending_saves_text(saves));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 2u);
    for (std::size_t i = 0; i < saves.size(); ++i) {
        EXPECT_EQ((*parsed)[i].file, saves[i].file);
        EXPECT_EQ((*parsed)[i].bytes, saves[i].bytes);
    }
}

// What a kill leaves after the journal is written and before the documents
// are all replaced: the next start replaces them all.
TEST(DocumentBatch, AJournalLeftByAKillIsFinishedAtStart) {
    testing_support::TempWritableDir dir;
    FileOperation::writeToFile("user_info.json", "{\"credits\": 100}", true);
    FileOperation::writeToFile("stat_data.json", "{\"game\": 1}", false);
    // The entries cover three states a kill can leave: user_info.json still old (100 against 40),
    // stat_data.json already replaced, and saved_game_data.json not yet created. The bytes are
    // what goes to disk, so the profile has to be scrambled beforehand.
    const std::vector<pending_save> saves = {
        {"user_info.json", rwfile::encryptDecrypt("{\"credits\": 40}")},
        {"stat_data.json", "{\"game\": 1}"},
        {"saved_game_data.json", "{\"active\": true}"}};
    rwfile::writeFile(dir.path() + storage::kPendingSavesDocument,
                      storage::pending_saves_text(saves));

    storage::finish_pending_saves();
    EXPECT_FALSE(journalLeft(dir));
    EXPECT_EQ(FileOperation::readFromFile("user_info.json", true), "{\"credits\": 40}");
    EXPECT_EQ(onDisk(dir, "stat_data.json"), "{\"game\": 1}");
    EXPECT_EQ(onDisk(dir, "saved_game_data.json"), "{\"active\": true}");

    // Nothing left to finish on the start after.
    FileOperation::writeToFile("stat_data.json", "{\"game\": 2}", false);
    // If the journal were applied a second time, the game count would drop from 2 back to 1.
    storage::finish_pending_saves();
    EXPECT_EQ(onDisk(dir, "stat_data.json"), "{\"game\": 2}");
}

TEST(DocumentBatch, ADamagedJournalIsEmptiedAndChangesNothing) {
    const std::string whole = storage::pending_saves_text(
        {{"stat_data.json", "{\"game\": 9}"}, {"user_info.json", "{}"}});
    // One bad entry spoils the whole journal: the list ending in 7 starts with a well-formed save
    // that must not be applied either. The last three cases name a parent path, an absolute path
    // and pending_saves.json, none of which may be written.
    const std::vector<std::string> damaged = {
        "not a journal",
        whole.substr(0, whole.size() / 2),
        "[]",
        "{\"saves\": {}}",
        "{\"saves\": [{\"file\": \"stat_data.json\"}]}",
        "{\"saves\": [{\"file\": \"stat_data.json\", \"bytes\": \"7\"}]}",
        "{\"saves\": [{\"file\": \"stat_data.json\", \"bytes\": \"zz\"}]}",
        "{\"saves\": [{\"file\": 4, \"bytes\": \"00\"}]}",
        "{\"saves\": [{\"file\": \"stat_data.json\", \"bytes\": \"30\"}, 7]}",
        "{\"saves\": [{\"file\": \"../stat_data.json\", \"bytes\": \"30\"}]}",
        "{\"saves\": [{\"file\": \"/tmp/stat_data.json\", \"bytes\": \"30\"}]}",
        "{\"saves\": [{\"file\": \"pending_saves.json\", \"bytes\": \"30\"}]}",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Each text gets its own directory, so no file from the previous pass can hide or fake a
        // result.
        testing_support::TempWritableDir dir;
        FileOperation::writeToFile("stat_data.json", "{\"game\": 1}", false);
        rwfile::writeFile(dir.path() + storage::kPendingSavesDocument, text);
        storage::finish_pending_saves();
        EXPECT_FALSE(journalLeft(dir));
        EXPECT_EQ(onDisk(dir, "stat_data.json"), "{\"game\": 1}");
        // The half journal is cut from a text that also names this document, so its absence shows
        // that nothing was created from the readable part.
        EXPECT_FALSE(std::filesystem::exists(dir.path() + "user_info.json"));
    }
}

}  // namespace
