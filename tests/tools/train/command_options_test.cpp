/*
 * Checks how the trainer's option helpers turn command-line words into typed values, and that
 * refused words leave the bound variables as they were. Each test makes a CLI::App, ties local
 * variables to option names with the train::add functions and then calls `read`, which gives an
 * exit code only when parsing stops. The variables are written during the parse, so they must
 * outlive it.
 */
#include "command_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "command_line/argument_parse.h"

namespace {

// Reads `words` as the options of one bgtrain command would be read; the
// exit code when the command line stops there, else nothing, and the error
// line in `err`.
std::optional<int> read(CLI::App& command, const std::vector<std::string>& words,
                        std::string& err) {
    // Needed by the parse call but not handed back; the tests look only at the exit code and the
    // error text.
    std::ostringstream out;
    std::ostringstream errors;
    const auto stop = command_line::parse(command, words, out, errors, "bgtrain: ");
    // Set on success too, so a message from an earlier call never lingers in `err`.
    err = errors.str();
    return stop;
}

TEST(TrainerOptions, WholeNumbersRefuseFractionsJunkAndValuesOutOfRange) {
    struct Case {
        const char* value;
        bool accepted;
    };
    // With a range of 1 to 64, the values 64 and 65 stand on either side of the upper bound and 0
    // just below the lower one. 1e1 passes because it is the whole number 10.
    const Case cases[] = {{"6", true},    {"64", true},  {"1e1", true}, {"2.5", false},
                          {"0", false},   {"65", false}, {"6x", false}, {"", false},
                          {"nan", false}, {"-3", false}};
    for (const Case& c : cases) {
        // A new command for each case, since CLI11 refuses to add the same option name twice.
        CLI::App command;
        int threads = 1;
        train::addCount(command, "--threads", threads, 1, 64, "");
        std::string err;
        const auto stop = read(command, {"--threads", c.value}, err);
        // `stop` is empty when the parse went through, so !stop means the value was accepted.
        EXPECT_EQ(!stop, c.accepted) << c.value << ": " << err;
        if (!c.accepted) {
            EXPECT_EQ(stop, 2) << c.value;
            EXPECT_TRUE(err.starts_with("bgtrain: --threads: ")) << err;
            EXPECT_EQ(threads, 1) << c.value;  // never a cut value
        }
    }
}

TEST(TrainerOptions, SeedsCountsAndSwitchesKeepTheirWholeRange) {
    CLI::App command;
    std::uint32_t seed = 7;
    long games = 0;
    bool mirror = false;
    bool contactOnly = false;
    float alpha = 0;
    train::addSeed(command, "--seed", seed, "");
    train::addCount(command, "--games", games, 0, 1000000000000LL, "");
    train::addSwitch(command, "--mirror", mirror, "");
    train::addSwitch(command, "--contact-only", contactOnly, "");
    train::addNumber(command, "--alpha", alpha, 0, 10, "");
    std::string err;
    // 4294967295 is the largest 32-bit unsigned value, and both it and 3000000000 exceed
    // 2147483647, so a helper that went through a 32-bit signed number would not bring them back
    // whole.
    EXPECT_FALSE(read(
        command,
        {"--seed", "4294967295", "--games", "3000000000", "--mirror", "1", "--alpha", "0.0003"},
        err))
        << err;
    EXPECT_EQ(seed, 4294967295u);
    EXPECT_EQ(games, 3000000000L);
    EXPECT_TRUE(mirror);
    EXPECT_FLOAT_EQ(alpha, 0.0003f);
    EXPECT_FALSE(contactOnly);  // absent: the default

    // In turn: one past the largest seed, a switch value between 0 and 1, an option that was never
    // added, a value that compares false with both bounds, and one above the limit of 10.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--seed", "4294967296"},
                                                {"--mirror", "0.5"},
                                                {"--extra", "1"},
                                                {"--alpha", "nan"},
                                                {"--alpha", "11"}}) {
        CLI::App again;
        // The start values are not zero or false, so a refused word that was cut down to 0 and
        // stored would show.
        std::uint32_t s = 7;
        bool m = true;
        float a = 0;
        train::addSeed(again, "--seed", s, "");
        train::addSwitch(again, "--mirror", m, "");
        train::addNumber(again, "--alpha", a, 0, 10, "");
        EXPECT_EQ(read(again, bad, err), 2) << bad.front();
        // The first word is the option's name, which the message must contain even for --extra,
        // which the command does not know.
        EXPECT_NE(err.find(bad.front()), std::string::npos) << err;
        EXPECT_EQ(s, 7u);
        EXPECT_TRUE(m);
    }
}

}  // namespace
