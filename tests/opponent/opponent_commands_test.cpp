/*
 * Runs the best and duel commands through the command registry, as a command line would, and
 * checks exit code, output and error text. In these tests 0 means success, 1 a network that was
 * rejected and 2 bad arguments.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "command_registry.h"
#include "network_fixture.h"
#include "platform/services/log.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kStart = "4HPwATDgc/ABMA";

struct Answer {
    int code;
    std::string out;
    std::string err;
};

Answer run(const bgtool::Arguments& line) {
    engine::Log::setQuiet(true);
    std::ostringstream out;
    std::ostringstream err;
    const int code = bgtool::CommandRegistry::instance().run(line, out, err);
    return {code, out.str(), err.str()};
}

TEST(BestCommand, PrintsOneOfTheLegalResultsWithItsNotation) {
    testing_support::TempWritableDir dir;
    const std::string net = dir.path() + "n.net";
    // Rates a rival point made on its 3 point (point 21) highly.
    ASSERT_TRUE(opponent_testing::writeLinearNetwork(net, 0.2f, {{146 + 6 * 21 + 1, 0.5f}}));
    const Answer moves = run({"moves", kStart, "5", "3"});
    for (const char* level : {"0", "1", "2", "coach"}) {
        const Answer best = run({"best", kStart, "5", "3", "--level", level, "--net", net});
        ASSERT_EQ(best.code, 0) << best.err;
        // The levels may choose differently, so each answer just has to appear in the list of
        // legal results.
        EXPECT_NE(moves.out.find(best.out), std::string::npos) << best.out;
    }
    const Answer level2 = run({"best", kStart, "5", "3", "--net", net});
    EXPECT_EQ(level2.out.substr(level2.out.find(' ') + 1), "8/3 6/3\n");
    // Skips the 14 characters of the position id and the space after it.
    EXPECT_EQ(run({"best", kStart, "3", "1", "--net", "none"}).out.substr(15), "8/5 6/5\n");
}

TEST(BestCommand, RefusesBadArgumentsAndBadNetworks) {
    testing_support::TempWritableDir dir;
    const std::string bad = dir.path() + "bad.net";
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(bad, "FANN_FLO_2.1\nnum_layers=9000\n"));
    const Answer broken = run({"best", kStart, "3", "1", "--net", bad});
    EXPECT_EQ(broken.code, 1);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(broken.err.rfind("error: ", 0), 0u);
    EXPECT_NE(broken.err.find("rejected"), std::string::npos);
    EXPECT_EQ(run({"best", kStart, "3"}).code, 2);
    EXPECT_EQ(run({"best", kStart, "3", "1", "--level", "3"}).code, 2);
    // A word that merely begins with a valid level must be refused too.
    EXPECT_EQ(run({"best", kStart, "3", "1", "--level", "coaches"}).code, 2);
    EXPECT_EQ(run({"best", "not-an-id", "3", "1"}).code, 2);
}

TEST(DuelCommand, ReportsPointsIntervalAndEveryGame) {
    const Answer duel = run({"duel", "--net", "none", "--games", "6", "--seed", "4"});
    ASSERT_EQ(duel.code, 0) << duel.err;
    std::smatch m;
    // The match keeps iterators into duel.out, so the answer has to be a named object that
    // outlives it.
    ASSERT_TRUE(std::regex_search(duel.out, m, std::regex("6 games in 3 pairs, seed 4")));
    ASSERT_TRUE(std::regex_search(duel.out, m,
                                  std::regex(R"(points per game [+-][0-9.]+ \(95% interval)")));
    ASSERT_TRUE(std::regex_search(
        duel.out, m,
        std::regex(
            R"(won (\d+) single, (\d+) gammon, (\d+) backgammon; lost (\d+) single, (\d+) gammon, (\d+) backgammon)")));
    int games = 0;
    // Groups 1 to 6 are the won and lost counts, and each game must fall into exactly one of them.
    for (std::size_t i = 1; i <= 6; ++i) games += std::stoi(m[i]);
    EXPECT_EQ(games, 6);
    EXPECT_EQ(run({"duel", "--games", "x"}).code, 2);
}

TEST(DuelCommand, PlaysTheCoachToo) {
    const Answer duel =
        run({"duel", "--level", "coach", "--net", "none", "--games", "2", "--seed", "4"});
    ASSERT_EQ(duel.code, 0) << duel.err;
    EXPECT_EQ(duel.out.rfind("level coach (none) against pubeval: 2 games in 1 pairs", 0), 0u)
        << duel.out;
}

}  // namespace
