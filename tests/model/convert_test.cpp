/*
 * Checks the conversions of experience, chip amounts and times, and the replaceable clock, against
 * tables of fixed answers. The level tests look at one ladder from three sides: single lookups,
 * the formula behind each step, and a climb that adds the steps up. Looking up a level writes a
 * log line, so the tests that do it quiet the log first and turn it back on afterwards. The clock
 * is shared state too, and its test puts the system clock back before it ends.
 */
#include "model/convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/log.h"

namespace {

// `progress` counts from the start of the level and `requirement` is the length of the whole
// level: 100 xp is level 3, which starts at 29 + 59 = 88, so the bar shows 12 of 89.
struct LevelCase {
    unsigned int xp;
    int level;
    int progress;
    int requirement;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside LevelCase.
// Without it a failing case is printed as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "xp " << c.xp;
}

class LevelLookup : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelLookup, PlacesExperienceOnTheLadder) {
    engine::Log::setQuiet(true);
    const LevelCase c = GetParam();
    const model::level_info info = convert::xp_to_level(c.xp);
    EXPECT_EQ(info.level, c.level) << "xp " << c.xp;
    EXPECT_EQ(info.progress, c.progress) << "xp " << c.xp;
    EXPECT_EQ(info.requirement, c.requirement) << "xp " << c.xp;
    engine::Log::setQuiet(false);
}

// The top of the ladder is a case of its own: 398530 is still level 199 with 2999 of 3000, and
// from 398531 up to the largest unsigned value the answer stays at level 200 with a full bar of 1
// of 1.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelLookup,
    ::testing::Values(LevelCase{0, 1, 0, 29}, LevelCase{28, 1, 28, 29},
                      LevelCase{29, 2, 0, 59},  // exactly on a boundary: the next level, empty bar
                      LevelCase{30, 2, 1, 59}, LevelCase{87, 2, 58, 59}, LevelCase{88, 3, 0, 89},
                      LevelCase{100, 3, 12, 89}, LevelCase{1000, 8, 174, 235},
                      LevelCase{1325, 10, 0, 292},  // cumulative[9]; level 10 needs per_level[10]
                      LevelCase{33708, 50, 0, 1312}, LevelCase{100000, 88, 1919, 2059},
                      LevelCase{123865, 100, 0, 2250}, LevelCase{398530, 199, 2999, 3000},
                      LevelCase{398531, 200, 1, 1}, LevelCase{398532, 200, 1, 1},
                      LevelCase{4294967295u, 200, 1, 1}));

// With 3001 and 200 as the last two arguments, the result at index n is what level n requires:
// index 1 gives the 29 of level 1, index 10 the 292 of level 10.
TEST(LevelFormula, MatchesTheSinglePrecisionTable) {
    struct Row {
        int index;
        unsigned int points;
    };
    for (const Row row : {Row{0, 0}, Row{1, 29}, Row{10, 292}, Row{50, 1312}, Row{100, 2250},
                          Row{150, 2813}, Row{199, 3000}}) {
        EXPECT_EQ(convert::calculate_level(static_cast<float>(row.index), 0, 3001.0f, 200.0f),
                  row.points)
            << "index " << row.index;
    }
    // The general form: b shifts the result, values outside the unsigned range stop at its ends.
    EXPECT_EQ(convert::calculate_level(1.0f, 10, 3001.0f, 200.0f), 39u);
    EXPECT_EQ(convert::calculate_level(500.0f, 0, 3001.0f, 200.0f), 0u);
    EXPECT_EQ(convert::calculate_level(1.0f, 0, 1e30f, 2.0f), 4294967295u);
    EXPECT_EQ(convert::calculate_level(1.0f, 0, 1.0f, 0.0f), 0u);
}

TEST(LevelLadder, RequirementsAddUpToTheLastLevel) {
    engine::Log::setQuiet(true);
    unsigned int xp = 0;
    // Each requirement must lead exactly to the start of the next level: 0, 29, 88, 177. The
    // checks inside are ASSERTs because one wrong step would shift all the later ones.
    for (int level = 1; level < 200; ++level) {
        const model::level_info start = convert::xp_to_level(xp);
        ASSERT_EQ(start.level, level);
        ASSERT_EQ(start.progress, 0);
        xp += static_cast<unsigned int>(start.requirement);
    }
    EXPECT_EQ(xp, 398531u);
    EXPECT_EQ(convert::xp_to_level(xp).level, 200);
    engine::Log::setQuiet(false);
}

TEST(LevelLookup, LogsItsResult) {
    engine::Log::setQuiet(true);
    // Drops what earlier calls logged, so the line found below can only come from this lookup.
    // Quiet mode must still keep lines for takeRecent.
    engine::Log::takeRecent();
    convert::xp_to_level(100);
    EXPECT_NE(engine::Log::takeRecent().find("level: 3 prog: 12 req: 89"), std::string::npos);
    engine::Log::setQuiet(false);
}

TEST(FormatChip, ShortensLargeAmounts) {
    struct Row {
        std::uint64_t amount;
        const char* text;
    };
    // The unit is chosen before rounding to one decimal: 999950 is below a million, so it stays in
    // k and 999.95 comes out as "1000.0k".
    for (const Row row :
         {Row{0, "0"}, Row{999, "999"}, Row{1000, "1.0k"}, Row{1500, "1.5k"}, Row{12345, "12.3k"},
          Row{999950, "1000.0k"}, Row{1000000, "1.0mn"}, Row{2500000, "2.5mn"},
          Row{4294967295u, "4.3mr"}, Row{1000000000000u, "1.0t"}, Row{1000000000000000u, "1.0kt"},
          Row{UINT64_MAX, "18.4st"}}) {
        EXPECT_EQ(convert::format_chip(row.amount), row.text) << row.amount;
    }
}

TEST(ReadableTime, ShowsSecondsMinutesOrHours) {
    struct Row {
        int seconds;
        const char* text;
    };
    // Hours do not roll over into days (360000 seconds is "100:00:00"), and a negative time reads
    // as zero seconds.
    for (const Row row :
         {Row{0, "0 secs"}, Row{45, "45 secs"}, Row{59, "59 secs"}, Row{60, "01:00"},
          Row{125, "02:05"}, Row{3599, "59:59"}, Row{3600, "01:00:00"}, Row{3605, "01:00:05"},
          Row{40000, "11:06:40"}, Row{360000, "100:00:00"}, Row{-5, "0 secs"},
          Row{2147483647, "596523:14:07"}}) {
        EXPECT_EQ(convert::get_readable_time(row.seconds), row.text) << row.seconds;
    }
}

TEST(Clock, CanBeReplacedAndRestored) {
    const std::uint32_t system_now = convert::current_time();
    EXPECT_GT(system_now, 1'600'000'000u);
    convert::set_clock([] { return 42u; });
    EXPECT_EQ(convert::current_time(), 42u);
    // An empty function brings the system clock back; otherwise tests that run later in this
    // process would still read 42.
    convert::set_clock({});
    EXPECT_GE(convert::current_time(), system_now);
}

}  // namespace
