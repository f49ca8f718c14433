/*
 * Checks the background writer that saves documents in the order they were queued. The tests block
 * the writer or slow it down, queue saves behind it, look at what readers see meanwhile, and then
 * let it drain and look at the disk. Queue, failure memory and log are reached through global
 * functions and so are shared by the tests, which is why one of them resets failures and log
 * before and after its work.
 */
#include "platform/services/document_saving_queue.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/document_saving.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "support/temp_dir.h"

namespace {

using engine::FileUtils;

// Keeps the writer thread busy until released, so that what is queued
// behind it is still waiting while the test looks.
class HeldWriter {
  public:
    // Queues a job with no documents that waits on the future. The future is captured by value, so
    // the job keeps the shared state alive on its own.
    HeldWriter() {
        std::shared_future<void> released = release_.get_future().share();
        engine::queueDocumentWrites({}, [released] { released.wait(); });
    }
    // Lets the writer go on. Flushing before this runs would wait for a job that only this
    // destructor can end, so the holder lives in an inner scope.
    ~HeldWriter() { release_.set_value(); }
    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;

  private:
    std::promise<void> release_;
};

TEST(DocumentSavingQueue, WritesInTheOrderGivenAndReadsSeeTheLatestUntilItLands) {
    testing_support::TempWritableDir dir;
    const std::string doc = dir.path() + "user_info.json";
    const std::string other = dir.path() + "stat_data.json";
    ASSERT_TRUE(engine::saveDocument(doc, "on disk"));
    std::mutex mutex;
    std::vector<std::string> order;
    // Locked because the notes are made by jobs on the writer thread.
    const auto note = [&](const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        order.push_back(what);
    };
    {
        HeldWriter held;
        engine::saveDocumentInOrder(doc, "first");
        // The list tells readers what the documents will hold; the callback does the writing. It
        // first notes what is on disk, which must be "first" if the earlier save has landed by
        // then.
        engine::queueDocumentWrites({{doc, "second"}, {other, "with it"}}, [&] {
            note("group:" + FileUtils::readWholeFile(doc));
            engine::saveDocument(doc, "second");
            engine::saveDocument(other, "with it");
        });
        engine::saveDocumentInOrder(doc, "third");
        engine::queueDocumentWrites({}, [&] { note("last:" + FileUtils::readWholeFile(doc)); });

        // The last queued text wins over "first" and "second", while the group's other document
        // still shows its own.
        EXPECT_EQ(engine::queuedDocument(doc), "third");
        EXPECT_EQ(engine::queuedDocument(other), "with it");
        EXPECT_EQ(engine::queuedDocument(dir.path() + "pref_data.json"), std::nullopt);
        EXPECT_EQ(FileUtils::readWholeFile(doc), "on disk") << "nothing written while held";
    }
    engine::flushDocumentSaves();
    EXPECT_EQ(order, (std::vector<std::string>{"group:first", "last:third"}));
    EXPECT_EQ(FileUtils::readWholeFile(doc), "third");
    EXPECT_EQ(FileUtils::readWholeFile(other), "with it");
    EXPECT_EQ(engine::queuedDocument(doc), std::nullopt) << "written, so read from the disk";
}

TEST(DocumentSavingQueue, AFailingDocumentIsLoggedOnceAndTheOthersStillLand) {
    testing_support::TempWritableDir dir;
    engine::resetDocumentWriteFailures();
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    const std::string blocker = dir.path() + "not_a_folder";
    ASSERT_TRUE(FileUtils::writeFileAtomically(blocker, "a file"));
    // Failing and good saves alternate, so a failure that stalled the queue would keep "3" from
    // reaching stat_data.json.
    for (int i = 0; i < 4; ++i) {
        engine::saveDocumentInOrder(blocker + "/user_info.json", "data " + std::to_string(i));
        engine::saveDocumentInOrder(dir.path() + "stat_data.json", std::to_string(i));
    }
    // The failures are logged as the queue is written, so the log is only complete after the
    // flush.
    engine::flushDocumentSaves();
    const std::string logged = engine::Log::takeRecent();
    // The global state is restored before the first ASSERT below, which may leave the test early.
    engine::Log::setQuiet(false);
    engine::resetDocumentWriteFailures();
    const std::string line = "could not save " + blocker + "/user_info.json";
    ASSERT_NE(logged.find(line), std::string::npos) << logged;
    // The first and last occurrence are the same, so the line was logged exactly once for four
    // failures.
    EXPECT_EQ(logged.find(line), logged.rfind(line)) << logged;
    EXPECT_EQ(FileUtils::readWholeFile(dir.path() + "stat_data.json"), "3");
    EXPECT_EQ(FileUtils::readWholeFile(blocker), "a file");
}

// A process that ends with saves still queued (behind a slow disk) writes
// them all before it is gone.
TEST(DocumentSavingQueue, TheQueueIsWrittenWhenTheProcessExits) {
    testing_support::TempWritableDir dir;
    const std::string doc = dir.path() + "saved_game_data.json";
    const pid_t child = ::fork();
    if (child == 0) {
        engine::queueDocumentWrites(
            {}, [] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
        engine::saveDocumentInOrder(doc, "the last save");
        // std::exit runs the exit handlers and static destructors, which _exit would skip. It does
        // not unwind the stack, so the child's copy of `dir` is not destroyed.
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // False if a signal ended the child, for example a crash during shutdown.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(FileUtils::readWholeFile(doc), "the last save");
}

}  // namespace
