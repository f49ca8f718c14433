/*
 * Appends numbered records of equal size and judges the result by what is then on disk, in the
 * file and in its older neighbour. Because the limits are multiples of the record size, the tests
 * can say exactly which record turns the file. Failures are real ones: a forked writer is killed
 * while it appends, and a limit on file size cuts a write short. The last test reaches the same
 * behaviour through the platform log.
 */
#include "platform/services/bounded_record_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "support/temp_dir.h"
#include "support/unwritable_places.h"

namespace {

using engine::BoundedRecordFile;
using engine::FileUtils;

// Every record the same size.
std::string record(int n) {
    // Nine padded digits keep the length at 45 bytes for any number from 0 to 999,999,999; the
    // limits counted in records depend on that.
    char text[64];
    std::snprintf(text, sizeof text, "{\"n\":%09d,\"pad\":\"%s\"}\n", n, "xxxxxxxxxxxxxxxxxxxx");
    return text;
}

// The numbers of the records a file holds; -1 for a line that is no whole
// record.
std::vector<int> recordsIn(const std::string& path) {
    std::vector<int> numbers;
    std::istringstream lines(FileUtils::readWholeFile(path));
    std::string line;
    while (std::getline(lines, line)) {
        const auto comma = line.find(',');
        // The number is cut out between the five characters of the prefix and the comma, then the
        // record is built again from it and compared. A line that was cut short or run together
        // with another therefore gives -1, even when its number is readable.
        const bool whole = line.rfind("{\"n\":", 0) == 0 && comma != std::string::npos &&
                           line + '\n' == record(std::stoi(line.substr(5, comma - 5)));
        numbers.push_back(whole ? std::stoi(line.substr(5, comma - 5)) : -1);
    }
    return numbers;
}

TEST(BoundedRecordFile, PastItsLimitTheFileBecomesTheOlderOneAndANewOneStarts) {
    testing_support::TempWritableDir dir;
    const std::string path = dir.path() + "events.jsonl";
    // Room for exactly ten records: the tenth lands on the limit and still fits, the eleventh
    // turns the file.
    const std::size_t limit = 10 * record(0).size();
    {
        // The scope ends the first writer before another one opens the same path.
        BoundedRecordFile file(path, limit);
        std::error_code error;
        for (int n = 0; n < 25; ++n) ASSERT_TRUE(file.append(record(n), error)) << error.message();
    }
    // Records 0-9 filled the first file, 10-19 the second, which is now the
    // older one; 20-24 are in the new file.
    EXPECT_EQ(recordsIn(BoundedRecordFile::olderPath(path)),
              (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(recordsIn(path), (std::vector<int>{20, 21, 22, 23, 24}));
    // Only one older file is kept, so the second turn dropped records 0-9.
    EXPECT_EQ(testing_support::namesIn(dir.path()),
              (std::set<std::string>{"events.jsonl", "events.jsonl.1"}));

    // A later process goes on from the file's size on disk.
    BoundedRecordFile again(path, limit);
    std::error_code error;
    // Five records are already there, so 25-29 fill the file and 30 turns it. A writer that
    // counted from zero would have put all six in the same file.
    for (int n = 25; n < 31; ++n) ASSERT_TRUE(again.append(record(n), error));
    EXPECT_EQ(recordsIn(BoundedRecordFile::olderPath(path)),
              (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(recordsIn(path), (std::vector<int>{30}));
}

// Killed at random moments while it writes, a writer leaves only whole
// records, in order, and never more than the two files.
TEST(BoundedRecordFile, AKilledWriterLeavesWholeRecordsOnly) {
    testing_support::TempWritableDir dir;
    const std::string path = dir.path() + "events.jsonl";
    const std::size_t limit = 50 * record(0).size();
    int next = 0;
    // The waits grow from 200 to 200 + 500 * 19 = 9,700 microseconds, so the kills fall at
    // different stages of the writing.
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t writer = ::fork();
        if (writer == 0) {
            // Opened in the child, so the parent never holds the file. The loop has no end: the
            // child leaves it only by the kill and never returns into the test.
            BoundedRecordFile file(path, limit);
            std::error_code error;
            for (int n = next;; ++n) file.append(record(n), error);
        }
        ::usleep(static_cast<useconds_t>(200 + 500 * kill));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // Read after waitpid, when the writer can no longer change anything. The older file goes
        // first so that the joined numbers must rise.
        std::vector<int> all = recordsIn(BoundedRecordFile::olderPath(path));
        const std::vector<int> newer = recordsIn(path);
        all.insert(all.end(), newer.begin(), newer.end());
        for (std::size_t i = 0; i < all.size(); ++i) {
            ASSERT_GE(all[i], 0) << "a torn record after kill " << kill;
            if (i > 0) {
                ASSERT_GT(all[i], all[i - 1]) << "records out of order";
            }
        }
        // The next writer goes on after the last record that survived, which keeps the numbers
        // rising across all the kills. If nothing was written yet, the number stays.
        if (!all.empty()) next = all.back() + 1;
        EXPECT_LE(FileUtils::readWholeFile(path).size(), limit);
    }
    EXPECT_LE(testing_support::namesIn(dir.path()).size(), 2u);
}

TEST(BoundedRecordFile, ARecordTheDiskCannotTakeIsTakenBackWhole) {
    testing_support::TempWritableDir dir;
    const std::string path = dir.path() + "events.jsonl";
    // With 60 bytes allowed, the first record of 45 fits and the second would end at 90. The
    // file's own limit of 4096 is far away, so no turn is involved.
    const int status = testing_support::runWithFileSizeLimit(60, [&] {
        BoundedRecordFile file(path, 4096);
        std::error_code error;
        const bool first = file.append(record(1), error);
        const bool second = file.append(record(2), error);
        return first && !second && error ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    // Any part of the second record left behind would show here as a -1.
    EXPECT_EQ(recordsIn(path), (std::vector<int>{1}));
}

// The log file of the platform log is one such file.
TEST(BoundedRecordFile, TheLogFileStaysBounded) {
    testing_support::TempWritableDir dir;
    const std::string path = dir.path() + "game.log";
    // The log's settings belong to the whole process, so they are changed back at the end of the
    // test.
    engine::Log::setQuiet(true);
    engine::Log::setFile(path);
    int n = 0;
    // The step runs before the condition is checked again, so after the loop the line that turned
    // the file is n - 1.
    for (; !std::filesystem::exists(BoundedRecordFile::olderPath(path)); ++n) {
        engine::log("button pressed %d", n);
        ASSERT_LT(n, 100000) << "the log never turned";
    }
    engine::log("after the turn");
    engine::Log::setFile("");
    engine::Log::setQuiet(false);
    engine::Log::takeRecent();
    // The line that did not fit began the new file.
    EXPECT_EQ(FileUtils::readWholeFile(path),
              "button pressed " + std::to_string(n - 1) + "\nafter the turn\n");
    EXPECT_LE(std::filesystem::file_size(BoundedRecordFile::olderPath(path)), 256u * 1024u);
}

}  // namespace
