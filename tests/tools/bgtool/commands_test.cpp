/*
 * Drives the bgtool commands inside the test process and checks their exit codes, output and error
 * text. The one-shot tests pass a word list to run(), which takes it through the command registry.
 * The serve tests instead feed whole text lines to serveLines() and read a single output stream,
 * and the notation test calls formatMove() directly. Positions travel as ID strings, either the
 * fixed start position or one encoded from a PositionKey, whose two arrays count each side's
 * checkers from that side's own point of view.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "command_registry.h"
#include "move_notation.h"
#include "position_id.h"
#include "serve_command.h"
#include "tools/bgtool/command_runner.h"

namespace {

using bgtool_testing::Answer;
using bgtool_testing::run;

constexpr const char* kStart = "4HPwATDgc/ABMA";

// A closing newline adds no empty entry and empty text gives an empty vector, but a blank line in
// between is kept. The size can therefore stand for the number of lines printed.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

TEST(MovesCommand, ListsEveryDistinctResultOnce) {
    struct Roll {
        std::string first, second;
        std::size_t distinct;
    };
    // 3-1 and 2-1 from the start: 16 and 15 positions; 6-5: 24/13 and six
    // others (the 6-point checker's 5 is blocked on the 1-point).
    for (const Roll& roll : {Roll{"3", "1", 16}, Roll{"2", "1", 15}, Roll{"6", "5", 7}}) {
        const Answer a = run({"moves", kStart, roll.first, roll.second});
        EXPECT_EQ(a.code, 0);
        EXPECT_TRUE(a.err.empty());
        const auto listed = lines(a.out);
        EXPECT_EQ(listed.size(), roll.distinct) << roll.first << "-" << roll.second;
        std::set<std::string> ids;
        const int pips = std::stoi(roll.first) + std::stoi(roll.second);
        // The ID has a fixed length and opens the line, so it can be cut off without parsing the
        // move behind it.
        for (const std::string& line : listed) {
            const std::string id = line.substr(0, notation::kPositionIdLength);
            ids.insert(id);
            std::string error;
            const auto result = bgtool::decodePositionId(id, error);
            ASSERT_TRUE(result) << line;
            // The side on roll decodes as OWNER_RIVAL, and it is still the one on roll in the
            // listed result. Both dice must have been used in full: after 3-1 the mover is at 167
            // - 4 = 163, while the other side, never hit by these rolls, stays at 167.
            EXPECT_EQ(result->pipCount(OWNER_RIVAL), 167 - pips) << line;
            EXPECT_EQ(result->pipCount(OWNER_USER), 167) << line;
        }
        // The set drops duplicates, so equal sizes prove that no position was listed under two
        // different moves.
        EXPECT_EQ(ids.size(), listed.size());
    }
    // Both steps of the running checker are written out, not joined as 24/13. The leading space in
    // the pattern ensures that no other step comes before them.
    const auto run65 = lines(run({"moves", kStart, "6", "5"}).out);
    EXPECT_NE(std::find_if(run65.begin(), run65.end(),
                           [](const std::string& l) { return l.ends_with(" 24/18 18/13"); }),
              run65.end());
}

TEST(MovesCommand, DoublesAndHitsInTheNotation) {
    // The side on roll has a checker on the bar facing a blot on its 22-point.
    notation::PositionKey key;
    // Index 24 is the bar and index n below it is the owner's point n + 1, so the remaining 14
    // checkers stand on the mover's 6-point.
    key.onRoll[24] = 1;
    key.onRoll[5] = 14;
    key.notOnRoll[2] = 1;  // the opponent's 3-point is the mover's 22-point
    key.notOnRoll[12] = 14;
    const std::string id = notation::encodePositionKey(key);
    const auto listed = lines(run({"moves", id, "3", "3"}).out);
    ASSERT_FALSE(listed.empty());
    EXPECT_NE(std::find_if(listed.begin(), listed.end(),
                           [](const std::string& l) { return l.find(" bar/22*") != l.npos; }),
              listed.end());
    // One 3 brings the checker in from the bar, which leaves three for 6/3. Equal steps are folded
    // into one with a count.
    EXPECT_NE(std::find_if(listed.begin(), listed.end(),
                           [](const std::string& l) { return l.find("(3)") != l.npos; }),
              listed.end());
}

TEST(MovesCommand, ARollWithoutMovePrintsNothing) {
    notation::PositionKey closed;
    closed.onRoll[24] = 1;
    closed.onRoll[12] = 14;
    // Two checkers on each of the six entry points shut the bar checker out. The 14 on the
    // 13-point could otherwise play 13/7, but nothing may move before the bar is empty, so the
    // list is empty and the exit code is still 0.
    for (int point = 0; point < 6; ++point) {
        closed.notOnRoll[static_cast<std::size_t>(point)] = 2;
    }
    closed.notOnRoll[7] = 3;
    const Answer a = run({"moves", notation::encodePositionKey(closed), "6", "6"});
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err, "");
}

TEST(MovesCommand, MalformedInputIsOneErrorLine) {
    // The fourth ID differs from the start position only in its last character and must still be
    // refused. "+2" would be in range as a number, yet a die has to be a plain digit from 1 to 6.
    // The empty word list is an error too.
    const bgtool::Arguments bad[] = {
        {"moves", "4HPwATDgc/ABM", "3", "1"},
        {"moves", "4HPwATDgc/AB*A", "3", "1"},
        {"moves", "DEQ0ihAAAAgAAA", "3", "1"},
        {"show", "4HPwATDgc/ABMB"},
        {"moves", kStart, "0", "1"},
        {"moves", kStart, "3", "7"},
        {"moves", kStart, "3", "x"},
        {"moves", kStart, "3", "+2"},
        {"moves", kStart, "3", "2.0"},
        {"moves", kStart, "-1", "2"},
        {"moves", kStart, "3"},
        {"show"},
        {"selfplay", "ten"},
        {"selfplay", "3", "--seed"},
        {"nosuchcommand"},
        {},
    };
    for (const auto& line : bad) {
        const Answer a = run(line);
        EXPECT_EQ(a.code, bgtool::kExitUsage);
        EXPECT_EQ(a.out, "");
        EXPECT_EQ(lines(a.err).size(), 1u) << a.err;
        EXPECT_TRUE(a.err.starts_with("error: ")) << a.err;
    }
}

TEST(ShowCommand, DrawsTheBoardWithBothPipCounts) {
    const Answer a = run({"show", kStart});
    EXPECT_EQ(a.code, 0);
    EXPECT_NE(a.out.find("pips: X (on roll) 167  O 167"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find(" 13 14 15 16 17 18 | 19 20 21 22 23 24"), std::string::npos);
    EXPECT_EQ(a.out.find("impossible"), std::string::npos);

    // Both sides on the mover's 2-point: shown with a warning, never played.
    const Answer impossible = run({"show", "DEQ0ihAAAAgAAA"});
    // The moves command refuses this same ID with a usage error, whereas show succeeds and puts
    // the warning in its normal output.
    EXPECT_EQ(impossible.code, 0);
    EXPECT_NE(impossible.out.find("impossible position: both sides"), std::string::npos);
    EXPECT_NE(impossible.out.find('#'), std::string::npos);
}

TEST(SelfplayCommand, ReportsEveryGame) {
    const Answer a = run({"selfplay", "12", "--seed", "5"});
    ASSERT_EQ(a.code, 0) << a.err;
    int wins = 0;
    for (const std::string& line : lines(a.out)) {
        std::istringstream words(line);
        std::string side, label;
        int count = 0;
        // Only lines of the form side, "wins", number are counted; on others the extraction or the
        // label test fails. The sum over both sides must equal the games played.
        if (words >> side >> label >> count && label == "wins") {
            wins += count;
        }
    }
    EXPECT_EQ(wins, 12) << a.out;
    // The same seed must reproduce the report exactly, so nothing that varies between runs, such
    // as elapsed time, may appear in this output.
    EXPECT_EQ(run({"selfplay", "12", "--seed", "5"}).out, a.out);
}

TEST(SelfplayCommand, TakesBackEverySeedItCanReport) {
    // A drawn seed may be any 32-bit value; the run that reports it must be
    // repeatable from the command line.
    struct Seed {
        const char* text;
        bool accepted;
    };
    // 2147483648 is one more than a signed 32-bit integer holds, and 4294967295 is the largest
    // unsigned value; the next number must be refused, not wrapped to 0.
    for (const Seed& s : {Seed{"0", true}, Seed{"2147483648", true}, Seed{"4294967295", true},
                          Seed{"4294967296", false}, Seed{"-1", false}, Seed{"+7", false}}) {
        const Answer a = run({"selfplay", "1", "--seed", s.text});
        if (s.accepted) {
            EXPECT_EQ(a.code, 0) << s.text << ": " << a.err;
            EXPECT_TRUE(a.out.starts_with(std::string("games 1 seed ") + s.text + "\n")) << a.out;
        } else {
            EXPECT_EQ(a.code, bgtool::kExitUsage) << s.text;
            EXPECT_EQ(lines(a.err).size(), 1u) << a.err;
        }
    }
}

TEST(ServeCommand, AnswersEachLineAndEndsEveryAnswerWithADot) {
    // Five input lines, the blank one included, must give five answers. An error ends only its own
    // answer, and the loop goes on to the next line.
    std::istringstream in(std::string("show ") + kStart + "\nmoves " + kStart +
                          " 3 9\n\nserve\nmoves " + kStart + " 1 2\n");
    std::ostringstream out;
    bgtool::serveLines(in, out);
    const auto answer = lines(out.str());
    std::vector<std::size_t> dots;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (answer[i] == ".") {
            dots.push_back(i);
        }
    }
    ASSERT_EQ(dots.size(), 5u) << out.str();
    EXPECT_TRUE(answer[dots[0] + 1].starts_with("error: dice"));
    EXPECT_EQ(answer[dots[1] + 1], "error: no command given");
    EXPECT_EQ(answer[dots[2] + 1], "error: serve cannot be nested");
    // The lines between the last two dots are the 15 results of 2-1, here with the dice given in
    // the other order.
    EXPECT_EQ(dots[4] - dots[3] - 1, 15u);
    EXPECT_EQ(answer.back(), ".");
}

TEST(ServeCommand, AnswersHelpRefusesImpossiblePositionsAndQuotesHugeInputShort) {
    notation::PositionKey sixteen;
    sixteen.onRoll[5] = 16;
    const std::string tooMany = notation::encodePositionKey(sixteen);
    const std::string bothOff = notation::encodePositionKey({});
    // 10 << 20 is 10485760 bytes, the length the error messages must report; the case that puts
    // two dashes in front expects 10485762.
    const std::string huge(10 << 20, 'A');
    struct Case {
        std::string line;
        std::string answer;  // the first line of the answer starts so
        std::string holds;   // and the whole answer holds this
    };
    const Case cases[] = {
        {"help", "bgtool: positions", "Usage: bgtool [OPTIONS]"},
        {"help", "bgtool: positions", "  best "},
        {"--help", "bgtool: positions", "  serve "},
        {"moves --help", "Every distinct position", "Usage: bgtool moves [OPTIONS] POSID D1 D2"},
        {"--version", "bgtool ", "bgtool "},
        {"best " + bothOff + " 3 1", "error: impossible position '" + bothOff + "'",
         "both sides have borne off every checker"},
        {"best " + tooMany + " 3 1", "error: impossible position", "more than 15 checkers"},
        {"moves " + bothOff + " 3 1", "error: impossible position", "borne off"},
        {"show " + bothOff, "Position ID: " + bothOff,
         "impossible position: both sides have borne off every checker"},
        {"duel --games 1", "error: --games: ", "at least 2"},
        {"duel --games 0x10", "error: --games: ", "at least 2"},
        {"duel --level 3", "error: --level: ", "0|1|2|coach"},
        {"best " + huge + " 3 1", "error: malformed position ID 'AAAA", "(10485760 bytes)"},
        {"show " + huge, "error: malformed position ID 'AAAA", "(10485760 bytes)"},
        {huge, "error: unknown command 'AAAA", "(10485760 bytes)"},
        {"moves " + std::string(kStart) + " 3 1 --" + huge, "error: The following argument",
         "(10485762 bytes)"},
        {"moves " + std::string(kStart) + " 3 " + huge, "error: dice", "(10485760 bytes)"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.line + "\n");
        std::ostringstream out;
        bgtool::serveLines(in, out);
        const std::string answer = out.str();
        // Failure messages quote at most 40 characters of the input, so a huge case cannot flood
        // the test log.
        const std::string shown = c.line.substr(0, 40);
        EXPECT_TRUE(answer.starts_with(c.answer)) << shown << ": " << answer.substr(0, 300);
        EXPECT_NE(answer.find(c.holds), std::string::npos)
            << shown << ": " << answer.substr(0, 300);
        EXPECT_TRUE(answer.ends_with("\n.\n")) << shown;
        // With ten megabytes going in, this bound holds only if the error shortens what it quotes.
        EXPECT_LT(answer.size(), 2000u) << shown;
    }
}

TEST(MoveNotation, MoversOwnNumbering) {
    const auto moveOf = [](std::initializer_list<BackgammonMove::Step> steps) {
        BackgammonMove m;
        for (const auto& s : steps) {
            m.appendMove(s);
        }
        return m;
    };
    constexpr int kBar = BackgammonMove::BAR;
    constexpr int kOff = BackgammonMove::REMOVED;
    constexpr int kHit = BackgammonMove::HIT;
    constexpr int kNo = BackgammonMove::NOHIT;
    // For OWNER_RIVAL index i is written as 24 - i, so 0 to 6 reads 24/18 and 11 to 16 reads 13/8.
    // For OWNER_USER it is i + 1, so index 20 below reads 21.
    EXPECT_EQ(bgtool::formatMove(moveOf({{0, 6, 10, kNo}, {11, 16, 100, kNo}}), OWNER_RIVAL),
              "24/18 13/8");
    EXPECT_EQ(bgtool::formatMove(moveOf({{kBar, 2, 10, kHit}}), OWNER_RIVAL), "bar/22*");
    EXPECT_EQ(bgtool::formatMove(moveOf({{kBar, 20, 10, kNo}}), OWNER_USER), "bar/21");
    EXPECT_EQ(bgtool::formatMove(moveOf({{5, kOff, 10, kNo}}), OWNER_USER), "6/off");
    // Repeated steps share one entry with a count: 16 to 19 twice gives 8/5(2), and 18 to 21 twice
    // gives 6/3(2).
    EXPECT_EQ(
        bgtool::formatMove(
            moveOf({{16, 19, 10, kNo}, {16, 19, 10, kNo}, {18, 21, 100, kNo}, {18, 21, 100, kNo}}),
            OWNER_RIVAL),
        "8/5(2) 6/3(2)");
    // A move without steps is written as a dash, not as an empty string.
    EXPECT_EQ(bgtool::formatMove(BackgammonMove{}, OWNER_RIVAL), "-");
}

}  // namespace
