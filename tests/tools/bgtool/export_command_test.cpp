/*
 * Drives the tool's export, review and show commands through `run`, whose Answer holds the exit
 * code, the output and the error text. The export tests write one fixed record to a temporary
 * directory, plain, scrambled in a list or broken, and compare the output with one fixed text, so
 * kRecord and kText must change together. Failures differ by code: 1 with a line starting "error:
 * RECORD: " for a file or match that cannot be used, 2 for an argument whose value is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "command_runner.h"
#include "model/storage/storage.h"
#include "platform/services/file_utils.h"
#include "support/temp_dir.h"

namespace {

using bgtool_testing::Answer;
using bgtool_testing::run;

// A one-point match the computer won by a dropped double.
const std::string kRecord = R"({"length": 1, "crawford_rule": false, "level": 0, "room": 0,
    "names": ["Ayse", "Omar"], "winner": 1, "forfeited": false, "partial": false,
    "finished_at": 1, "games": [{"score": [0, 0], "crawford": false, "winner": 1, "points": 1,
    "actions": [{"side": 0, "kind": "roll", "dice": [6, 5], "play": [[24, 13, 0]]},
                {"side": 1, "kind": "double", "cube": 2}, {"side": 0, "kind": "drop"}]}]})";

// Compared as a whole, so spaces and the last newline count. Side 0 fills the left column and side
// 1 the right: the dice [6, 5] with the play [24, 13, 0] become "65: 24/13" on the left, the
// double stands beside it, and the win of side 1 is printed on the right.
const std::string kText =
    " 1 point match\n"
    "\n"
    " Game 1\n"
    " Ayse : 0                           Omar : 0\n"
    "  1) 65: 24/13                       Doubles => 2\n"
    "  2)  Drops\n"
    "                                     Wins 1 point and the match\n";

class ExportCommand : public ::testing::Test {
  protected:
    // Returns the full path, ready to be passed to `run` as an argument.
    std::string file(const std::string& name, const std::string& text) const {
        const std::string path = dir.path() + "/" + name;
        engine::FileUtils::writeFileAtomically(path, text);
        return path;
    }

    testing_support::TempWritableDir dir;
};

TEST_F(ExportCommand, WritesAPlainOrScrambledRecordAsMatchText) {
    const Answer plain = run({"export", file("plain.json", kRecord)});
    EXPECT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(plain.out, kText);

    // The game's list of finished matches, scrambled: the last one is written.
    const std::string list = "[" + kRecord + ", " + kRecord + "]";
    // The arguments have the same form as for the plain file, so export has to find out from the
    // file itself that it is scrambled and holds a list.
    const Answer scrambled =
        run({"export", file("match_records.json", rwfile::encryptDecrypt(list))});
    EXPECT_EQ(scrambled.code, 0) << scrambled.err;
    EXPECT_EQ(scrambled.out, kText);
}

TEST_F(ExportCommand, WritesTheFileGivenAndRefusesWhatHoldsNoRecord) {
    const std::string out = dir.path() + "/match.mat";
    const Answer written = run({"export", file("plain.json", kRecord), "--out", out});
    EXPECT_EQ(written.code, 0) << written.err;
    EXPECT_EQ(rwfile::readFile(out), kText);

    // The first file is valid JSON but lacks the rest of a record; the second path does not exist.
    // Both must end in the same way, with nothing on the output.
    for (const std::string& path :
         {file("broken.json", "{\"length\": 1}"), dir.path() + "/missing.json"}) {
        const Answer refused = run({"export", path});
        EXPECT_EQ(refused.code, 1) << path;
        EXPECT_TRUE(refused.out.empty());
        // A search backwards from position 0 can match only at the very start, so a result of 0
        // means the text begins with this prefix.
        EXPECT_EQ(refused.err.rfind("error: RECORD: ", 0), 0u) << refused.err;
    }
}

// The review of the list's Nth match with the shipped network: the player's
// drop of a double in the opening is its one decision besides the 6-5.
TEST_F(ExportCommand, ReviewsTheMatchAskedForAndRefusesOneThatIsNot) {
    const std::string list = file("match_records.json", "[" + kRecord + "]");
    const Answer a = run({"review", list, "--match", "1"});
    EXPECT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out.rfind("1-point match, 1 game, 3 actions, reviewed in ", 0), 0u) << a.out;
    EXPECT_NE(a.out.find("game 1 at 0-0:"), std::string::npos) << a.out;
    // Ayse's two are the 6-5 and the drop, Omar's one is the double: together the 3 actions of the
    // heading.
    EXPECT_NE(a.out.find("  Ayse              2"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("  Omar              1"), std::string::npos) << a.out;

    // Matches count from 1. In a list of one, 2 is a proper number that the file cannot serve, so
    // the code is 1; 0 can be no match's number, so the argument itself is refused with 2.
    const Answer beyond = run({"review", list, "--match", "2"});
    EXPECT_EQ(beyond.code, 1);
    EXPECT_EQ(beyond.err.rfind("error: RECORD: ", 0), 0u) << beyond.err;
    EXPECT_EQ(run({"review", list, "--match", "0"}).code, 2);
}

TEST(ShowCommand, PrintsTheMatchIdBesideThePosition) {
    const Answer a = run({"show", "4HPwATDgc/ABMA", "--match-id", "UYkqASAAIAAA"});
    EXPECT_EQ(a.code, 0) << a.err;
    EXPECT_NE(a.out.find("Match ID:    UYkqASAAIAAA (9-point match, score 2-4, cube 2 owned by "
                         "player 1, player 1 on roll, dice 5-2)"),
              std::string::npos)
        << a.out;

    // The position is the same one that was accepted above, so the refusal can come only from the
    // match ID, and the message names that option.
    const Answer bad = run({"show", "4HPwATDgc/ABMA", "--match-id", "IAkAAAAAAAAA"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err.rfind("error: --match-id: ", 0), 0u) << bad.err;
}

}  // namespace
