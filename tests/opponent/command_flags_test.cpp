/*
 * Checks how the trainer's options are read. parsed() stores name and value pairs, and the typed
 * getters convert a value on request, each with a fallback. A value that cannot be used is noted
 * rather than thrown, so problems() has to be read after the getters have run.
 */
#include "command_flags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parses "--name value" pairs as bgtrain's command line would hand them over.
train::CommandFlags parsed(std::vector<std::string> words) {
    // The pointers refer to words, which ends with this function, while the flags are read later;
    // parse() must therefore keep copies. EXPECT is used because ASSERT cannot return from a
    // function that has a result.
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    train::CommandFlags flags;
    EXPECT_TRUE(flags.parse(static_cast<int>(argv.size()), argv.data(), 0));
    return flags;
}

TEST(TrainerFlags, WholeNumbersRefuseFractionsJunkAndValuesOutOfRange) {
    struct Case {
        const char* value;
        bool accepted;
    };
    const Case cases[] = {{"6", true},    {"64", true},  {"1e1", true}, {"2.5", false},
                          {"0", false},   {"65", false}, {"6x", false}, {"", false},
                          {"nan", false}, {"-3", false}};
    for (const Case& c : cases) {
        auto flags = parsed({"--threads", c.value});
        // Fallback 1, range 1 to 64. "1e1" counts as the whole number 10, while 65 is refused and
        // not lowered to 64.
        const int threads = flags.count("--threads", 1, 1, 64);
        EXPECT_EQ(flags.problems().empty(), c.accepted) << c.value << ": " << flags.problems();
        if (!c.accepted) {
            EXPECT_EQ(threads, 1) << c.value;  // the fallback, never a cut value
        }
    }
}

TEST(TrainerFlags, SeedsCountsAndSwitchesKeepTheirWholeRange) {
    auto flags = parsed(
        {"--seed", "4294967295", "--games", "3000000000", "--mirror", "1", "--alpha", "0.0003"});
    EXPECT_EQ(flags.seed("--seed", 7), 4294967295u);
    EXPECT_EQ(flags.longCount("--games", 0, 0, 1000000000000L), 3000000000L);
    EXPECT_TRUE(flags.onOff("--mirror", false));
    EXPECT_FLOAT_EQ(static_cast<float>(flags.number("--alpha", 0, 0, 10)), 0.0003f);
    EXPECT_FALSE(flags.onOff("--contact-only", false));  // absent: the fallback
    EXPECT_EQ(flags.problems(), "");

    // The seed is one above the largest 32-bit value, 0.5 is neither on nor off, and no getter
    // asks for --extra. Bad values are listed first, then unknown options.
    auto bad = parsed({"--seed", "4294967296", "--mirror", "0.5", "--extra", "1"});
    EXPECT_EQ(bad.seed("--seed", 7), 7u);
    EXPECT_TRUE(bad.onOff("--mirror", true));
    EXPECT_EQ(bad.problems(), "bad value: --seed 4294967296, --mirror 0.5; unknown option --extra");
}

}  // namespace
