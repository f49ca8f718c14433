/*
 * Makes saves fail in different ways (no room, an impossible folder, a read-only folder) and
 * checks that the old document survives and that a repeated failure is logged once with its
 * reason. The fixture gives each test a new folder, silences the log and empties it, so the text
 * taken from it afterwards belongs to that test alone. The full-disk case runs in a child process
 * under a file size limit and hands its findings back through a file.
 */
#include "platform/services/document_saving.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "platform/services/user_default.h"
#include "support/temp_dir.h"
#include "support/unwritable_places.h"

namespace {

using engine::FileUtils;

// Steps on by one character after each hit, so overlapping matches count as well: "aa" occurs
// twice in "aaa".
size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class DocumentSaving : public ::testing::Test {
  protected:
    // A document that already failed is not logged again, so failures remembered from an earlier
    // test would hide the lines expected here.
    void SetUp() override {
        engine::resetDocumentWriteFailures();
        engine::Log::setQuiet(true);
        engine::Log::takeRecent();
    }
    void TearDown() override {
        engine::Log::setQuiet(false);
        engine::resetDocumentWriteFailures();
    }

    testing_support::TempWritableDir dir;
};

// The child saves on a nearly full disk again and again, as a game saving
// every few moments would; it reports what it saw in "child.txt" once the
// disk has room again.
TEST_F(DocumentSaving, AFullDiskKeepsEveryDocumentAndLogsEachReasonOncePerFailingRun) {
    const std::string doc = dir.path() + "user_info";
    ASSERT_TRUE(engine::saveDocument(doc, "old"));
    engine::UserDefault::getInstance().setIntegerForKey("coins", 1);
    const std::string store = dir.path() + "UserDefault.json";
    // The store is written in the background; flushing makes storedBefore its final content and
    // leaves nothing queued when the child starts.
    engine::flushDocumentSaves();
    const std::string storedBefore = FileUtils::readWholeFile(store);
    const std::string big(64 * 1024, 'x');
    const rlim_t room = 1024;

    const int status = testing_support::runWithFileSizeLimit(room, [&] {
        std::string outcomes;
        // The text is 65536 bytes against a limit of 1024, so all three saves fail and add "fff".
        for (int i = 0; i < 3; ++i) outcomes += engine::saveDocument(doc, big) ? 't' : 'f';
        for (int i = 0; i < 5; ++i) {
            engine::UserDefault::getInstance().setStringForKey("name", big);
        }
        // Must come before the limit is lifted, or queued store saves could still succeed.
        engine::flushDocumentSaves();
        outcomes += '|' + FileUtils::readWholeFile(doc) + '|';
        testing_support::liftFileSizeLimit();
        // This success ends the failing run, so the failure after it counts as a new run and is
        // logged again. The outcomes are now "fff|old|t", and the next save adds 'f'.
        outcomes += engine::saveDocument(doc, "new") ? 't' : 'f';
        testing_support::limitFileSize(room);
        outcomes += engine::saveDocument(doc, big) ? 't' : 'f';
        // The report must be written without the limit, or it could fail just as the documents
        // did.
        testing_support::liftFileSizeLimit();
        return FileUtils::writeFileAtomically(dir.path() + "child.txt",
                                              outcomes + '\n' + engine::Log::takeRecent())
                   ? 0
                   : 1;
    });
    ASSERT_EQ(status, 0);

    const std::string report = FileUtils::readWholeFile(dir.path() + "child.txt");
    // The outcomes hold no line break, so the first one in the report separates them from the log.
    const std::string outcomes = report.substr(0, report.find('\n'));
    const std::string logged = report.substr(report.find('\n') + 1);
    EXPECT_EQ(outcomes, "fff|old|tf");
    EXPECT_EQ(countOf(logged, "could not save " + doc + ": File too large"), 2u) << logged;
    EXPECT_EQ(countOf(logged, "saved " + doc + " again"), 1u) << logged;
    EXPECT_EQ(countOf(logged, "could not save " + store + ": File too large"), 1u) << logged;
    // Two lines for the document and one for the store, with none for any other file.
    EXPECT_EQ(countOf(logged, "could not save"), 3u) << logged;

    EXPECT_EQ(FileUtils::readWholeFile(doc), "new");
    EXPECT_EQ(FileUtils::readWholeFile(store), storedBefore);
    EXPECT_EQ(testing_support::namesIn(dir.path()),
              (std::set<std::string>{"user_info", "UserDefault.json", "child.txt"}))
        << "no temporary file is left behind";
}

TEST_F(DocumentSaving, AFolderThatCannotExistIsLoggedWithItsReason) {
    const std::string blocker = dir.path() + "blocker";
    ASSERT_TRUE(FileUtils::writeFileAtomically(blocker, "a file"));
    const std::string doc = blocker + "/user_info";
    // A plain file stands where the folder should be, which stops root too, so this case needs no
    // permission check.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(engine::saveDocument(doc, "data"));
    const std::string logged = engine::Log::takeRecent();
    EXPECT_EQ(countOf(logged, "could not save " + doc + ": Not a directory"), 1u) << logged;
    EXPECT_EQ(FileUtils::readWholeFile(blocker), "a file");
}

TEST_F(DocumentSaving, ALogFileThatCannotBeOpenedIsSaidOnceAndLoggingGoesOn) {
    const std::string blocker = dir.path() + "blocker";
    ASSERT_TRUE(FileUtils::writeFileAtomically(blocker, "a file"));
    engine::Log::setFile(blocker + "/backgammon.log");
    engine::log("still running");
    engine::Log::setFile("");
    // The whole log is compared: the complaint about the file comes once and first, and the
    // message itself is not lost.
    EXPECT_EQ(engine::Log::takeRecent(), "cannot write the log file " + blocker +
                                             "/backgammon.log: Not a directory\nstill running\n");
}

TEST_F(DocumentSaving, AReadOnlyFolderKeepsItsDocuments) {
    if (!testing_support::permissionsApply()) {
        GTEST_SKIP() << "running as root: permission bits do not stop writes (the full-disk "
                        "and impossible-folder cases cover failed saves)";
    }
    const std::string doc = dir.path() + "user_info";
    ASSERT_TRUE(engine::saveDocument(doc, "old"));
    // Only the folder is made read-only, not the document. The save must fail all the same, as it
    // needs to create a file beside the old one. The folder gets its write permission back
    // afterwards.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(engine::saveDocument(doc, "new"));
    ::chmod(dir.path().c_str(), 0755);
    const std::string logged = engine::Log::takeRecent();
    EXPECT_EQ(countOf(logged, "could not save " + doc + ": Permission denied"), 1u) << logged;
    EXPECT_EQ(FileUtils::readWholeFile(doc), "old");
    EXPECT_EQ(testing_support::namesIn(dir.path()), (std::set<std::string>{"user_info"}));
}

}  // namespace
