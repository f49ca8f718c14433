/*
 * Records calls through AnalyticsRecorder and then reads its file back as text, parsing lines as
 * JSON where the content matters. The tests share one format rule: a call is one JSON object on
 * one line, so counting lines counts calls. Around that they check what happens when the file
 * already exists, cannot be opened, runs out of room or reaches its size limit. A temporary
 * writable directory is set up first in each test, because the recorder's path has to lead there
 * before anything is recorded.
 */
#include "platform/companion/analytics_recorder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <sstream>

#include "platform/services/document_saving.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "platform/services/wall_clock.h"
#include "support/temp_dir.h"
#include "support/unwritable_places.h"

namespace companion {
namespace {

std::vector<std::string> recordedLines() {
    // Splitting with getline means the newline that ends the last record adds no empty entry, so
    // the vector's size is the number of records.
    std::istringstream content(engine::FileUtils::readWholeFile(AnalyticsRecorder::filePath()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(content, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsRecorder, AppendsOneJsonObjectPerCall) {
    testing_support::TempWritableDir dir;
    const auto before = engine::secondsSinceEpoch();
    AnalyticsRecorder::record({"a/Analytics", "logGameEnd", "(II)V"}, {1, 5});
    // The second text holds a quote and a newline. Unless both are escaped, the record would break
    // into two lines and the count of 3 below would fail.
    AnalyticsRecorder::record({"a/Analytics", "logSource", "(...)V"},
                              {std::string("chip"), std::string("say \"hi\"\n"), 200});
    AnalyticsRecorder::record({"a/Ads", "isRewardedAdAvailable", "()Z"}, {});

    const auto lines = recordedLines();
    ASSERT_EQ(lines.size(), 3u);
    rapidjson::Document first;
    first.Parse(lines[0].c_str());
    ASSERT_TRUE(first.IsObject()) << lines[0];
    EXPECT_STREQ(first["class"].GetString(), "a/Analytics");
    EXPECT_STREQ(first["method"].GetString(), "logGameEnd");
    ASSERT_EQ(first["args"].Size(), 2u);
    EXPECT_EQ(first["args"][0].GetInt(), 1);
    EXPECT_EQ(first["args"][1].GetInt(), 5);
    // The clock is read before the call and again here, so the stamp is checked against a range
    // and a second that ticks over in between does no harm.
    EXPECT_GE(first["time"].GetInt64(), before);
    EXPECT_LE(first["time"].GetInt64(), engine::secondsSinceEpoch());

    rapidjson::Document second;
    second.Parse(lines[1].c_str());
    ASSERT_TRUE(second.IsObject()) << lines[1];
    EXPECT_STREQ(second["args"][1].GetString(), "say \"hi\"\n");
    EXPECT_EQ(second["args"][2].GetInt(), 200);

    rapidjson::Document third;
    third.Parse(lines[2].c_str());
    ASSERT_TRUE(third.IsObject()) << lines[2];
    EXPECT_TRUE(third["args"].Empty());
}

TEST(AnalyticsRecorder, KeepsEarlierLinesAcrossRuns) {
    testing_support::TempWritableDir dir;
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(AnalyticsRecorder::filePath(),
                                                       "{\"earlier\":true}\n"));
    // The earlier file ends in a newline, so the appended record becomes line two and the first
    // line must come back unchanged.
    AnalyticsRecorder::record({"a/Analytics", "logGameStart", "(I)V"}, {3});
    const auto lines = recordedLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "{\"earlier\":true}");
}

TEST(AnalyticsRecorder, AnUnwritableFileIsLoggedOnceNotFatal) {
    testing_support::TempWritableDir dir;
    engine::resetDocumentWriteFailures();
    // A folder in the file's place makes every append fail.
    std::filesystem::create_directory(AnalyticsRecorder::filePath());
    // Taking the log here empties it, which lets the comparison below demand exactly one message
    // for three failed appends.
    engine::Log::takeRecent();
    for (int i = 0; i < 3; ++i) {
        AnalyticsRecorder::record({"a/Analytics", "logGameStart", "(I)V"}, {3});
    }
    const std::string logged = engine::Log::takeRecent();
    EXPECT_EQ(logged, "could not save " + AnalyticsRecorder::filePath() + ": Is a directory\n");
    // The memory of a reported failure outlasts a single call, so it is cleared at both ends to
    // keep this test and its neighbours from affecting each other.
    engine::resetDocumentWriteFailures();
}

// On a disk that fills up in the middle of a line, the part written is
// taken back: the file keeps whole lines only, and the next append starts
// on a line of its own.
TEST(AnalyticsRecorder, ALineThatDoesNotFitLeavesNoPartOfIt) {
    testing_support::TempWritableDir dir;
    engine::resetDocumentWriteFailures();
    const std::string earlier = "{\"earlier\":true}\n";
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(AnalyticsRecorder::filePath(), earlier));
    // The earlier line is 17 bytes long, so the limit is 27: the append can start and gets at most
    // 10 bytes out before it fails.
    const int status = testing_support::runWithFileSizeLimit(earlier.size() + 10, [] {
        engine::Log::setQuiet(true);
        AnalyticsRecorder::record({"a/Analytics", "logGameStart", "(I)V"}, {3});
        return 0;
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(engine::FileUtils::readWholeFile(AnalyticsRecorder::filePath()), earlier);
    AnalyticsRecorder::record({"a/Analytics", "logGameStart", "(I)V"}, {4});
    const auto lines = recordedLines();
    ASSERT_EQ(lines.size(), 2u);
    rapidjson::Document appended;
    appended.Parse(lines[1].c_str());
    ASSERT_TRUE(appended.IsObject()) << lines[1];
    EXPECT_EQ(appended["args"][0].GetInt(), 4);
}

// A long play keeps the record bounded: past its limit the file becomes the
// older one and a new file starts, each holding whole lines only.
TEST(AnalyticsRecorder, StaysUnderItsLimitTurningToOneOlderFile) {
    testing_support::TempWritableDir dir;
    const std::string older = AnalyticsRecorder::filePath() + ".1";
    int calls = 0;
    // The record is read back only once the older file exists. Going on to ten lines makes sure
    // the new file has been appended to after the turn, not just started.
    while (!std::filesystem::exists(older) || recordedLines().size() < 10) {
        AnalyticsRecorder::record({"a/Analytics", "logMove", "(II)V"}, {calls++, 24});
        ASSERT_LT(calls, 100000) << "the file never turned";
    }
    EXPECT_LE(std::filesystem::file_size(AnalyticsRecorder::filePath()),
              AnalyticsRecorder::kFileLimit);
    EXPECT_LE(std::filesystem::file_size(older), AnalyticsRecorder::kFileLimit);
    // A turn made only when the next line no longer fits leaves a gap shorter than one line, and
    // these lines are well below 200 bytes.
    EXPECT_GT(std::filesystem::file_size(older), AnalyticsRecorder::kFileLimit - 200);
    const auto lines = recordedLines();
    rapidjson::Document last;
    last.Parse(lines.back().c_str());
    ASSERT_TRUE(last.IsObject()) << lines.back();
    // Since calls++ hands over the value before the increase, the newest record carries calls - 1;
    // after 500 calls that is 499.
    EXPECT_EQ(last["args"][0].GetInt(), calls - 1);
}

}  // namespace
}  // namespace companion
