/*
 * Checks parseJson from three sides: which texts it accepts and how it explains a refusal, whether
 * values survive unchanged, and whether the other sources leave parsing to it. The last check
 * reads the source tree as plain text, so new code can fail it without any change here.
 */
#include "platform/services/json_reading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// nested(2) gives "[[]]": valid JSON exactly as deep as asked, so only the depth limit can refuse
// it.
std::string nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

TEST(JsonReading, ReadsWholeTextsUpToTheDepthLimitAndRefusesTheRest) {
    struct Case {
        std::string text;
        bool reads;
        const char* reason;
    };
    // 64 levels read and 65 do not; the number is also spelled out in the expected message, so a
    // new limit must be changed here too. The 200,000 brackets must end in a refusal, not an
    // exhausted stack. The same count of braces fails for another reason, as a second brace stands
    // where a key must be.
    const std::vector<Case> cases = {
        {"{\"a\": [1, {\"b\": \"c\"}]}", true, ""},
        {nested(engine::kJsonDepthLimit), true, ""},
        {nested(engine::kJsonDepthLimit + 1), false, "nested deeper than 64 levels at offset"},
        {std::string(200000, '['), false, "nested deeper than"},
        {std::string(200000, '{'), false, "not JSON"},
        {"{\"a\": 1} trailing", false, "not JSON"},
        {"{\"a\": 1", false, "not JSON"},
        {"", false, "not JSON"},
        {std::string("\xff\xfe\x00", 3), false, "not JSON"},
    };
    for (const Case& c : cases) {
        rapidjson::Document document;
        // Starts as an object, so that the null check below proves a refused text clears the
        // document.
        document.SetObject();
        std::string why;
        EXPECT_EQ(engine::parseJson(c.text, document, &why), c.reads) << c.text.substr(0, 30);
        if (c.reads) continue;
        EXPECT_TRUE(document.IsNull()) << c.text.substr(0, 30);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST(JsonReading, KeepsEveryValueOfTheText) {
    rapidjson::Document document;
    ASSERT_TRUE(engine::parseJson(
        R"({"n": -3, "u": 4294967295, "big": 18446744073709551615, "f": 1.5, "t": true, )"
        R"("s": "ç", "l": [null, {}]})",
        document));
    EXPECT_EQ(document["n"].GetInt(), -3);
    EXPECT_EQ(document["u"].GetUint(), 4294967295u);
    // 2^64 - 1 needs all 64 bits; passing through a double, which holds 53, would change it.
    EXPECT_EQ(document["big"].GetUint64(), 18446744073709551615u);
    EXPECT_DOUBLE_EQ(document["f"].GetDouble(), 1.5);
    EXPECT_TRUE(document["t"].IsTrue());
    EXPECT_STREQ(document["s"].GetString(), "ç");
    EXPECT_TRUE(document["l"][0].IsNull());
    EXPECT_TRUE(document["l"][1].IsObject());
    // An empty result means there is no problem.
    EXPECT_FALSE(engine::jsonObjectProblem(R"({"a": 1})"));
    EXPECT_EQ(engine::jsonObjectProblem("[1]").value_or(""), "it holds no object");
}

// Every JSON reader of the game and its tools goes through parseJson: no
// other source file hands text to RapidJSON's parser.
TEST(JsonReading, NoOtherSourceParsesJsonItself) {
    const std::filesystem::path root = BG_SOURCE_DIR;
    // Covers the calls that parse into a document, with or without template arguments, and direct
    // use of the reader. It is matched against raw text, so a mention in a comment or a string
    // counts as well.
    const std::regex parserCall(
        R"(\.Parse(Insitu|Stream)?\s*[<(]|GenericReader|rapidjson::Reader\b|\.Populate\s*\()");
    std::vector<std::string> offenders;
    int scanned = 0;
    for (const char* folder : {"src", "tools", "benchmarks"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            // tinyxml2 has a Parse of its own.
            if (source.find("rapidjson") == std::string::npos) continue;
            // Counted before json_reading.cpp, the one file allowed to call the parser, is passed
            // over.
            ++scanned;
            if (entry.path().filename() == "json_reading.cpp") continue;
            if (std::regex_search(source, parserCall)) offenders.push_back(entry.path().string());
        }
    }
    // With few or no files found, the list of offenders would be empty and the test would pass
    // without having looked.
    EXPECT_GT(scanned, 10) << "the source tree was not found at " << root;
    // The message is built only on failure, when there is at least one offender, so front() is
    // never called on an empty list.
    EXPECT_TRUE(offenders.empty()) << "parses JSON without parseJson: " << offenders.front();
}

}  // namespace
