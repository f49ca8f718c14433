/*
 * Exercises how an agent gets its network: an asset is copied into the writable directory, the
 * copy is checked and loaded, and a copy that fails is replaced from the asset. The fixture tests
 * prepare asset and copy, call initWithCheckpoint, then compare its result with the copy's text,
 * the log and the rating of a sample move. The last two tests drive the file check directly, once
 * with randomly damaged text and once with a file as FANN writes it.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "network_fixture.h"
#include "platform/services/log.h"
#include "rules/ai_agent.h"
#include "rules/network_file.h"
#include "rules/position_builder.h"
#include "support/temp_dir.h"

// FANN keeps the message of a failed load in a buffer its own clean-up never
// frees (128 bytes per failure). The random-damage test below provokes such
// failures on purpose, so the leak checker is told to expect them.
extern "C" const char* __lsan_default_suppressions() {
    // The sanitizer runtime finds this hook by its C symbol name, so it has to stay outside the
    // unnamed namespace. The pattern hides just those leaks whose allocation stack matches
    // fann_error.
    return "leak:fann_error\n";
}

namespace {

using opponent_testing::AssetDir;
using opponent_testing::writeLinearNetwork;

const std::string kId = "85863061";
// The copy's file name contains the id above, so the two constants have to change together.
const std::string kCopy = "ann-85863061.net";

class NetworkLoading : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setQuiet(true);
        // The result is dropped on purpose: messages logged before the test must not satisfy its
        // searches of the log.
        engine::Log::takeRecent();
    }
    void TearDown() override { engine::Log::setQuiet(false); }

    std::string validNetwork(float bias) const {
        const std::string path = writable.path() + "scratch.net";
        // With no weights the network answers the bias whatever the position, so the bias serves
        // as a mark that tells which file an agent loaded. The check is EXPECT because ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(writeLinearNetwork(path, bias, {}));
        std::string text = engine::FileUtils::readWholeFile(path);
        engine::FileUtils::removeFile(path);
        return text;
    }
    std::string copyText() const {
        return engine::FileUtils::readWholeFile(writable.path() + kCopy);
    }
    float rating(AIAgent& agent) const {
        rules_testing::Position::start().loadInto(agent);
        BackgammonMove move;
        move.appendMove({0, 3, 10, BackgammonMove::NOHIT});
        return agent.scoreMove(move, 1);
    }

    testing_support::TempWritableDir writable;
    AssetDir assets;
};

TEST_F(NetworkLoading, CopiesTheAssetOnceAndNeverRefreshesALoadableCopy) {
    const std::string first = validNetwork(0.25f);
    assets.writeNetworkText(first);
    AIAgent agent;
    EXPECT_EQ(agent.initWithCheckpoint(kId), 1);
    EXPECT_NE(engine::Log::takeRecent().find("ACTIONS CREATED 1"), std::string::npos);
    EXPECT_EQ(copyText(), first);
    EXPECT_NEAR(rating(agent), 0.25f, 1e-6f);

    // The asset now rates 0.75 but a loadable copy exists, so the second agent must still answer
    // 0.25 and leave the copy's text alone.
    assets.writeNetworkText(validNetwork(0.75f));
    AIAgent later;
    EXPECT_EQ(later.initWithCheckpoint(kId), 1);
    EXPECT_EQ(copyText(), first);
    EXPECT_NEAR(rating(later), 0.25f, 1e-6f);
}

TEST_F(NetworkLoading, DamagedCopyIsProvisionedAgainFromTheAsset) {
    const std::string good = validNetwork(0.4f);
    assets.writeNetworkText(good);
    // Cutting the text to its first 900 characters gives a copy that exists but cannot load, which
    // is what must trigger the second copying.
    ASSERT_TRUE(
        engine::FileUtils::writeFileAtomically(writable.path() + kCopy, good.substr(0, 900)));
    AIAgent agent;
    EXPECT_EQ(agent.initWithCheckpoint(kId), 1);
    EXPECT_EQ(copyText(), good);
    const std::string log = engine::Log::takeRecent();
    EXPECT_NE(log.find("copying it again"), std::string::npos);
    EXPECT_NE(log.find("ACTIONS CREATED 1"), std::string::npos);
}

TEST_F(NetworkLoading, MissingAssetLeavesAnEmptyCopyAndTheFallbackPlays) {
    AIAgent agent;
    EXPECT_EQ(agent.initWithCheckpoint(kId), 0);
    EXPECT_FALSE(agent.hasNetwork());
    EXPECT_TRUE(copyText().empty());
    const std::string log = engine::Log::takeRecent();
    EXPECT_NE(log.find("missing"), std::string::npos);
    EXPECT_NE(log.find("ACTIONS CREATED 0"), std::string::npos);
    const float value = rating(agent);
    EXPECT_GT(value, 0.0f);
    EXPECT_LT(value, 1.0f);
}

TEST_F(NetworkLoading, LoadingAgainReleasesTheFirstNetwork) {
    assets.writeNetworkText(validNetwork(0.3f));
    AIAgent agent;
    ASSERT_EQ(agent.initWithCheckpoint(kId), 1);
    // With a garbage copy and no asset there is nothing left to load. The agent must then end up
    // without a network instead of going on with the one it already holds.
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(writable.path() + kCopy, "garbage"));
    engine::FileUtils::removeFile(assets.networkPath());
    EXPECT_EQ(agent.initWithCheckpoint(kId), 0);
    EXPECT_FALSE(agent.hasNetwork());
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // Changes the first match only. A missing pattern gives an empty string, which the ASSERT at
    // the top of the case loop catches, so a change in the file format cannot quietly turn a case
    // into the empty one.
    return at == std::string::npos ? std::string{} : text.replace(at, from.size(), to);
}

// Every kind of unusable file: FANN never sees the dangerous ones, the agent
// stays without a network, and the log says why.
TEST_F(NetworkLoading, RejectsEveryKindOfBadFile) {
    const std::string good = validNetwork(0.5f);
    const std::string path = writable.path() + "small.net";
    ASSERT_TRUE(writeLinearNetwork(path, 0.5f, {}, 10, 1));
    const std::string tenInputs = engine::FileUtils::readWholeFile(path);
    const std::string connections = "connections (connected_to_neuron, weight)=";
    const auto weightsAt = good.find(connections) + connections.size();
    struct Case {
        const char* name;
        std::string text;
        // A regular expression searched for in the log, so a bar separates accepted alternatives.
        const char* reason;
    };
    // The sizes in the file include a bias neuron per layer: 295 is 294 inputs plus one, and 2 is
    // one output plus one. Changing the 2 to 1 therefore leaves no output, and with 297 neurons in
    // all a connection from neuron 4000 points outside. The nan case replaces the first
    // connection, from just after the equals sign through its closing bracket and space.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"garbled", "\x7f\x45LF\x01\x02 not a network \xff\xfe", "FANN_FLO_2.1"},
        {"truncated", good.substr(0, good.size() - 40), "truncated"},
        {"huge layers", replaced(good, "layer_sizes=295 2", "layer_sizes=295 2000000000"),
         "longer than|shorter than"},
        {"no output", replaced(good, "layer_sizes=295 2", "layer_sizes=295 1"), "no neurons"},
        {"foreign neuron", replaced(good, connections + "(0,", connections + "(4000,"), "outside"},
        {"not a number",
         good.substr(0, weightsAt) + "(0, nan) " + good.substr(good.find(") ", weightsAt) + 2),
         "malformed"},
        {"ten inputs", tenInputs, "10 inputs"},
        {"old format", replaced(good, "FANN_FLO_2.1", "FANN_FLO_2.0"), "FANN_FLO_2.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.text.size() > 0 || std::string(c.name) == "empty");
        assets.writeNetworkText(c.text);
        engine::FileUtils::removeFile(writable.path() + kCopy);
        AIAgent agent;
        EXPECT_EQ(agent.initWithCheckpoint(kId), 0);
        EXPECT_FALSE(agent.hasNetwork());
        const std::string log = engine::Log::takeRecent();
        EXPECT_NE(log.find("ACTIONS CREATED 0"), std::string::npos);
        EXPECT_NE(log.find("rejected"), std::string::npos) << log;
        EXPECT_TRUE(::testing::internal::RE::PartialMatch(log, c.reason)) << log;
    }
}

// Damage of every sort to a valid file: whatever passes the check must load
// into a network of the right shape and run without touching memory it does
// not own (the sanitizer builds watch that).
TEST(NetworkFileCheck, SurvivesRandomDamage) {
    testing_support::TempWritableDir dir;
    engine::Log::setQuiet(true);
    const std::string path = dir.path() + "n.net";
    ASSERT_TRUE(writeLinearNetwork(path, 0.1f, {{3, 0.5f}}));
    const std::string good = engine::FileUtils::readWholeFile(path);
    // The fixed seed makes each run damage the file in the same way, so a failing round can be
    // repeated.
    std::mt19937 rng(42);
    const std::string alphabet = "0123456789 (),.-e=\n9";
    AIAgent start;
    rules_testing::Position::start().loadInto(start);
    const NetworkInputKey position = networkInputKeyOf(start, 0);
    for (int round = 0; round < 300; ++round) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = rng() % text.size();
            // Each edit overwrites one character, erases up to 20 or inserts a number of up to 10
            // digits. The alphabet holds characters used in the file's own numbers and lists, so
            // that some damage still parses and gets past the first checks.
            switch (rng() % 3) {
                case 0:
                    text[at] = alphabet[rng() % alphabet.size()];
                    break;
                case 1:
                    text.erase(at, 1 + rng() % 20);
                    break;
                default:
                    text.insert(at, std::to_string(rng()));
                    break;
            }
        }
        ASSERT_TRUE(engine::FileUtils::writeFileAtomically(path, text));
        NetworkEvaluator net;
        // A refused file is a valid outcome. One that loads has to survive an evaluation, whose
        // value is not checked.
        if (net.load(path)) {
            net.evaluateOne(position);
        }
    }
    engine::Log::setQuiet(false);
}

TEST(NetworkFileCheck, AcceptsTheFilesFannWrites) {
    testing_support::TempWritableDir dir;
    const std::string path = dir.path() + "n.net";
    ASSERT_TRUE(writeLinearNetwork(path, 0.1f, {{3, 0.5f}}));
    EXPECT_EQ(networkFileProblem(engine::FileUtils::readWholeFile(path)), "");
}

}  // namespace
