/*
 * Holds readDecimal to the rules of std::from_chars in its general format: where reading stops,
 * which error is given and what happens to the value, for double and for float. A table of edge
 * cases is checked first and is used again at the end, with random texts added, to compare against
 * the library where it has the function. Between them, one test pins down a float rounding case
 * and another prints random bit patterns and reads them back.
 */
#include "platform/services/decimal_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Put in the output before a call, so that a failed read can be seen to leave it alone. No row of
// the table may have 42 as its real result.
constexpr double kUntouched = 42;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
    const char* text;
    // Characters from the start of the text to the returned end pointer; 0 when no number was
    // found.
    long consumed;
    std::errc error;
    double value;  // kUntouched when it is left alone; NaN for "nan"
};

// The longest valid beginning is read and the rest left: "1e+" stops after 1 because the exponent
// has no digits, "0x10" after the 0, and "nan(ab" after nan because the bracket is never closed. A
// number out of range is still consumed whole but stores nothing. A leading space or plus sign is
// refused, with nothing consumed.
const Case kCases[] = {
    {"1.5", 3, std::errc(), 1.5},
    {"-0.25", 5, std::errc(), -0.25},
    {"3", 1, std::errc(), 3},
    {".5", 2, std::errc(), 0.5},
    {"5.", 2, std::errc(), 5},
    {"1e3", 3, std::errc(), 1000},
    {"1.25E-2", 7, std::errc(), 0.0125},
    {"1.25e2x", 6, std::errc(), 125},
    {"1e", 1, std::errc(), 1},
    {"1e+", 1, std::errc(), 1},
    {"12abc", 2, std::errc(), 12},
    {"0x10", 1, std::errc(), 0},
    {"inf", 3, std::errc(), kInf},
    {"-Infinity", 9, std::errc(), -kInf},
    {"infinit", 3, std::errc(), kInf},
    {"nan", 3, std::errc(), NAN},
    {"nan(abc)", 8, std::errc(), NAN},
    {"nan(ab", 3, std::errc(), NAN},
    {"0.1000000000000000055511151231257827", 36, std::errc(), 0.1},
    {"1e999", 5, std::errc::result_out_of_range, kUntouched},
    {"-1e999", 6, std::errc::result_out_of_range, kUntouched},
    {"1e-999", 6, std::errc::result_out_of_range, kUntouched},
    {"", 0, std::errc::invalid_argument, kUntouched},
    {"-", 0, std::errc::invalid_argument, kUntouched},
    {".", 0, std::errc::invalid_argument, kUntouched},
    {"-.e3", 0, std::errc::invalid_argument, kUntouched},
    {" 1", 0, std::errc::invalid_argument, kUntouched},
    {"+1", 0, std::errc::invalid_argument, kUntouched},
    {"e5", 0, std::errc::invalid_argument, kUntouched},
};

// NaN is unequal even to itself, so it needs its own test. The sign is compared as well because
// -0.0 == 0.0 would otherwise hide a lost minus.
void expectSameValue(double expected, double got, const std::string& text) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << text;
    } else {
        EXPECT_EQ(expected, got) << text;
        EXPECT_EQ(std::signbit(expected), std::signbit(got)) << text;
    }
}

TEST(DecimalNumber, ReadsAsFromCharsReadsInItsGeneralFormat) {
    for (const Case& c : kCases) {
        const char* last = c.text + std::strlen(c.text);
        double value = kUntouched;
        const auto [end, error] = engine::readDecimal(c.text, last, value);
        EXPECT_EQ(c.consumed, end - c.text) << c.text;
        EXPECT_EQ(c.error, error) << c.text;
        expectSameValue(c.value, value, c.text);

        float single = static_cast<float>(kUntouched);
        const auto [singleEnd, singleError] = engine::readDecimal(c.text, last, single);
        EXPECT_EQ(c.consumed, singleEnd - c.text) << c.text;
        // Values are not compared for float, since the table holds doubles and 0.1, for one, is a
        // different number as a float. Rows that fail for double are checked for their end only.
        if (c.error == std::errc()) {
            EXPECT_EQ(std::errc(), singleError) << c.text;
        }
    }
}

TEST(DecimalNumber, FloatsAreRoundedOnceFromTheText) {
    // Read as a double and then narrowed, this text would round twice and
    // land one step lower.
    const char text[] = "1.00000005960464477550";
    float value = 0;
    engine::readDecimal(text, text + std::strlen(text), value);
    // The text lies just above 1 + 2^-24, the midpoint between 1 and the next float, 1 + 2^-23.
    // The nearest double is the midpoint itself, and narrowing that tie would go to the even
    // neighbour, 1.
    EXPECT_EQ(1.00000011920928955078125f, value);
    const char tiny[] = "1e-50";
    float untouched = 7;
    // 1e-50 is an ordinary double but lies below the smallest float, so the range must be that of
    // the type asked for. The 5 is the length of the text.
    EXPECT_EQ(std::errc::result_out_of_range, engine::readDecimal(tiny, tiny + 5, untouched).ec);
    EXPECT_EQ(7.0f, untouched);
}

// Every double and float printed with all its digits reads back exactly.
TEST(DecimalNumber, ShortestAndLongestPrintsReadBackExactly) {
    std::mt19937_64 bits(20270104);
    int checked = 0;
    while (checked < 5000) {
        const std::uint64_t pattern = bits();
        double original = 0;
        // Random bits, unlike random values, spread the doubles over all exponents and both signs.
        // The fixed seed repeats the same ones in each run.
        std::memcpy(&original, &pattern, sizeof original);
        // Infinities and NaNs are skipped without being counted, so 5,000 finite values are
        // checked.
        if (!std::isfinite(original)) continue;
        char text[64];
        // 17 significant digits are enough to tell any two doubles apart, as 9 are for floats
        // below; with fewer, exact equality could not be asked for.
        const int length = std::snprintf(text, sizeof text, "%.17g", original);
        double back = 0;
        const auto result = engine::readDecimal(text, text + length, back);
        ASSERT_EQ(std::errc(), result.ec) << text;
        ASSERT_EQ(text + length, result.ptr) << text;
        ASSERT_EQ(original, back) << text;

        const float single = static_cast<float>(original);
        // Many of these doubles lie outside the range of float and become infinity or zero when
        // narrowed; those are left out.
        if (std::isfinite(single) && single != 0) {
            const int singleLength = std::snprintf(text, sizeof text, "%.9g", single);
            float singleBack = 0;
            ASSERT_EQ(std::errc(), engine::readDecimal(text, text + singleLength, singleBack).ec);
            ASSERT_EQ(single, singleBack) << text;
        }
        ++checked;
    }
}

#if defined(__cpp_lib_to_chars)
// Where the C++ library has floating-point from_chars, the two agree.
TEST(DecimalNumber, AgreesWithTheLibrarysFromChars) {
    std::mt19937 pick(7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<std::string> texts;
    for (const Case& c : kCases) texts.emplace_back(c.text);
    for (int i = 0; i < 2000; ++i) {
        std::string text = pick() % 2 ? "-" : "";
        // Up to 24 digits on each side of the point, either of which may be none, so texts without
        // a digit such as "-" or "." come up as well.
        const int whole = static_cast<int>(pick() % 25);
        for (int d = 0; d < whole; ++d) text += static_cast<char>('0' + digit(pick));
        if (pick() % 2) text += '.';
        const int fraction = static_cast<int>(pick() % 25);
        for (int d = 0; d < fraction; ++d) text += static_cast<char>('0' + digit(pick));
        // Exponents run from -350 to 349, past both ends of the range of double.
        if (pick() % 2) text += "e" + std::to_string(static_cast<int>(pick() % 700) - 350);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const char* first = text.data();
        const char* last = first + text.size();
        double ours = kUntouched, theirs = kUntouched;
        const auto a = engine::readDecimal(first, last, ours);
        const auto b = std::from_chars(first, last, theirs);
        EXPECT_EQ(b.ec, a.ec) << text;
        if (b.ec != std::errc::invalid_argument) {
            EXPECT_EQ(b.ptr, a.ptr) << text;
        }
        // Both outputs began with the same number, so this also shows that the two agree on
        // leaving it alone after an error. The float pair below starts from 1 for the same reason.
        expectSameValue(theirs, ours, text);
        float oursSingle = 1, theirsSingle = 1;
        const auto c = engine::readDecimal(first, last, oursSingle);
        const auto d = std::from_chars(first, last, theirsSingle);
        EXPECT_EQ(d.ec, c.ec) << text;
        expectSameValue(theirsSingle, oursSingle, text);
    }
}
#endif

}  // namespace
