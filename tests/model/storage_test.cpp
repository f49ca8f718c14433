/*
 * Tests document storage from the bytes up: the scrambling, reads and writes in the writable
 * directory, the order of queued and direct writes, and the JSON layer on top. FileOperation,
 * readwritefile and rwfile reach the same files, the last by full path. Saves through
 * FileOperation are queued, so a test that looks at the disk itself must flush them or make a
 * direct write first. Tests that touch files begin with a TempWritableDir, which has to exist
 * before the first write.
 */
#include "model/storage/storage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "model/storage/json_document.h"
#include "platform/services/document_saving.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "support/temp_dir.h"
#include "support/unwritable_places.h"

namespace {

TEST(Scramble, IsItsOwnInverseAndKeepsLength) {
    EXPECT_EQ(rwfile::encryptDecrypt(""), "");
    // The sample with a zero byte is built with its length, since a plain literal would end at
    // that zero.
    for (const std::string& text : std::vector<std::string>{
             "a", "seven!!", std::string("\0\x01\xff", 3), "{\"credits\": 1000}"}) {
        auto once = rwfile::encryptDecrypt(text);
        EXPECT_EQ(once.size(), text.size());
        EXPECT_NE(once, text);
        EXPECT_EQ(rwfile::encryptDecrypt(once), text);
        // Both namespaces must give the same bytes, or a document written through one could not be
        // read through the other.
        EXPECT_EQ(readwritefile::encryptDecrypt(text), once);
    }
}

TEST(Scramble, KeyRepeatsEverySixBytes) {
    // Scrambling a run of zero bytes exposes the key itself.
    const auto key = rwfile::encryptDecrypt(std::string(7, '\0'));
    // Seven bytes are one more than the period, so the last one has to meet the first key byte
    // again.
    EXPECT_EQ(key[6], key[0]);
    for (char c : key) {
        EXPECT_GE(c, 0x20);
        EXPECT_LE(c, 0x7e);
    }
}

TEST(Storage, ScrambledDocumentsRoundTripIncludingZeroBytes) {
    testing_support::TempWritableDir dir;
    const auto key = rwfile::encryptDecrypt(std::string(6, '\0'));
    // A text byte equal to the key byte scrambles to zero.
    const std::string text = std::string(1, key[0]) + "{\"a\": 1}";
    // The stored file now begins with a zero byte. Code that handled it as a C string would see an
    // empty document.
    FileOperation::writeToFile("user_info.json", text, true);
    EXPECT_EQ(FileOperation::readFromFile("user_info.json", true), text);
    EXPECT_NE(FileOperation::readFromFile("user_info.json", false), text);
    EXPECT_EQ(readwritefile::readFileEncrypt("user_info.json"), text);
}

TEST(Storage, MissingAndEmptyDocumentsReadEmpty) {
    testing_support::TempWritableDir dir;
    EXPECT_EQ(FileOperation::readFromFile("nothing.json", true), "");
    EXPECT_EQ(FileOperation::readFromFile("nothing.json", false), "");
    EXPECT_EQ(FileOperation::readBundledFile("nothing.json"), "");
    // A document stored empty reads just like one that was never stored; callers get no way to
    // tell them apart.
    FileOperation::writeToFile("empty.json", "", false);
    EXPECT_EQ(FileOperation::readFromFile("empty.json", false), "");
    readwritefile::removeFile("empty.json");
    // The second removal finds no file and has to pass without trouble.
    readwritefile::removeFile("empty.json");
    EXPECT_EQ(readwritefile::readFile("empty.json"), "");
}

TEST(Storage, PlainWriteReplacesTheDocument) {
    testing_support::TempWritableDir dir;
    readwritefile::writeFile("ann-1.net", "a much longer first version");
    // The second text is much shorter, so a write that did not cut the file would leave the tail
    // of the first behind.
    readwritefile::writeFile("ann-1.net", "v2");
    EXPECT_EQ(readwritefile::readFile("ann-1.net"), "v2");
    EXPECT_EQ(rwfile::readFile(dir.path() + "ann-1.net"), "v2");
}

// Document saves go through the writer thread; the full-path writes and the
// removal the network copy and tools use come after every save queued
// before them, and reads never see a document older than its last save.
TEST(Storage, QueuedSavesAreReadBackAndComeBeforeDirectWrites) {
    testing_support::TempWritableDir dir;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The callback holds the writer thread until the promise is fulfilled, which keeps the three
    // saves below in the queue. It takes a shared_future because a plain future cannot be copied
    // into it.
    engine::queueDocumentWrites({}, [released] { released.wait(); });
    FileOperation::writeToFile("user_info.json", "{\"credits\": 5}", true);
    FileOperation::writeToFile("stat_data.json", "{\"game\": 2}", false);
    FileOperation::writeToFile("ann-1.net", "queued copy", false);
    // These reads are answered from the queue, as the disk has nothing yet; the direct look at the
    // file below confirms that.
    EXPECT_EQ(FileOperation::readFromFile("user_info.json", true), "{\"credits\": 5}");
    EXPECT_EQ(readwritefile::readFile("stat_data.json"), "{\"game\": 2}");
    EXPECT_EQ(engine::FileUtils::readWholeFile(dir.path() + "stat_data.json"), "")
        << "still queued";
    // The direct write below waits for the queue, so this thread could not release the writer
    // itself without blocking for good. The helper does it after 50 ms, and is joined because it
    // uses the promise by reference.
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    readwritefile::writeFile("ann-1.net", "direct copy");
    readwritefile::removeFile("stat_data.json");
    later.join();
    EXPECT_EQ(engine::FileUtils::readWholeFile(dir.path() + "ann-1.net"), "direct copy");
    // Had the removal overtaken the queued save, the writer would have created the file again
    // afterwards.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "stat_data.json"));
    engine::flushDocumentSaves();
    EXPECT_EQ(readwritefile::readFileEncrypt("user_info.json"), "{\"credits\": 5}");
}

// A record saved on a disk that has filled up keeps its stored version and
// the log names the document and the reason once.
TEST(Storage, ASaveThatDoesNotFitKeepsTheStoredRecord) {
    testing_support::TempWritableDir dir;
    // Failures already logged are remembered, which is what keeps repeats quiet. Resetting before
    // and after keeps this test and the others from hiding each other's messages.
    engine::resetDocumentWriteFailures();
    FileOperation::writeToFile("user_info", "{\"coins\":10}", true);
    engine::flushDocumentSaves();
    // The limit of 512 bytes applies to the child alone, and the text of 4098 bytes cannot fit.
    // The child reports through its exit status, 0 for success, because expectations failing there
    // would not reach this process.
    const int status = testing_support::runWithFileSizeLimit(512, [] {
        engine::Log::setQuiet(true);
        // Throws away lines logged earlier, so that the text taken below holds just the messages
        // of these saves.
        engine::Log::takeRecent();
        for (int i = 0; i < 3; ++i) {
            FileOperation::writeToFile("user_info", std::string(4096, ' ') + "{}", true);
        }
        engine::flushDocumentSaves();
        const std::string logged = engine::Log::takeRecent();
        // The first and last occurrence being the same means one message for three failed saves.
        const bool once = logged.find("could not save") != std::string::npos &&
                          logged.find("could not save") == logged.rfind("could not save");
        return once && logged.find("user_info: File too large") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the child logs the failure once, naming the document";
    EXPECT_EQ(FileOperation::readFromFile("user_info", true), "{\"coins\":10}");
    // The failed saves must not leave a partial or temporary file beside the document.
    EXPECT_EQ(testing_support::namesIn(dir.path()), (std::set<std::string>{"user_info"}));
    engine::resetDocumentWriteFailures();
}

// Layout documents have an array at their root ("sg_board_layout.json"),
// records an object; a document of the other shape or damaged text reads as
// an empty root of the wanted type, no text at all as no document.
TEST(JsonDocument, ReadsTheWantedRootAndFallsBackToAnEmptyOne) {
    // No value in members means that no document is expected at all, while 0 means an empty root
    // of the wanted type.
    struct Case {
        std::string text;
        rapidjson::Type root;
        std::optional<rapidjson::SizeType> members;
    };
    const std::vector<Case> cases{
        {"[{\"x\": 1}, {\"x\": 2}, 3]", rapidjson::kArrayType, 3},
        {"{\"a\": 1, \"b\": [2]}", rapidjson::kObjectType, 2},
        {"{\"a\": 1}", rapidjson::kArrayType, 0},
        {"[1, 2]", rapidjson::kObjectType, 0},
        {"[1, 2", rapidjson::kArrayType, 0},
        {"\"text\"", rapidjson::kArrayType, 0},
        {"", rapidjson::kArrayType, std::nullopt},
        {"", rapidjson::kObjectType, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto document = model::json::parse(c.text, c.root);
        ASSERT_EQ(document.has_value(), c.members.has_value()) << c.text;
        if (!document) {
            continue;
        }
        ASSERT_EQ(document->GetType(), c.root) << c.text;
        // The count has to match the root type, since Size is for arrays and MemberCount for
        // objects.
        EXPECT_EQ(c.root == rapidjson::kArrayType ? document->Size() : document->MemberCount(),
                  *c.members)
            << c.text;
    }
}

TEST(JsonDocument, BundledAndStoredArraysRoundTrip) {
    testing_support::TempWritableDir dir;
    rwfile::writeFile(dir.path() + "sg_board_layout.json", "[{\"point\": 0}, {\"point\": 1}]");
    auto& files = engine::FileUtils::getInstance();
    // The search paths belong to the shared FileUtils instance. They are put back right after the
    // read, before any assertion can leave the test early.
    const auto searchPaths = files.getSearchPaths();
    files.addSearchPath(dir.path(), true);
    const auto bundled =
        model::json::read_bundled_document("sg_board_layout.json", rapidjson::kArrayType);
    files.setSearchPaths(searchPaths);
    ASSERT_TRUE(bundled);
    ASSERT_TRUE(bundled->IsArray());
    ASSERT_EQ(bundled->Size(), 2u);
    EXPECT_EQ((*bundled)[1]["point"].GetInt(), 1);

    model::json::write_document("layout_copy.json", *bundled, true);
    const auto stored = model::json::read_document("layout_copy.json", true, rapidjson::kArrayType);
    ASSERT_TRUE(stored);
    // Compares the whole trees by value, although each document owns its own memory.
    EXPECT_TRUE(*stored == *bundled);
}

}  // namespace
