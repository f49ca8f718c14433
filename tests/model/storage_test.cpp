#include "model/storage.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/file_utils.h"
#include "support/temp_dir.h"

namespace {

TEST(Scramble, IsItsOwnInverseAndKeepsLength) {
    EXPECT_EQ(rwfile::encryptDecrypt(""), "");
    for (const std::string& text : std::vector<std::string>{"a", "seven!!", std::string("\0\x01\xff", 3), "{\"credits\": 1000}"}) {
        auto once = rwfile::encryptDecrypt(text);
        EXPECT_EQ(once.size(), text.size());
        EXPECT_NE(once, text);
        EXPECT_EQ(rwfile::encryptDecrypt(once), text);
        EXPECT_EQ(readwritefile::encryptDecrypt(text), once);
    }
}

TEST(Scramble, KeyRepeatsEverySixBytes) {
    // Scrambling a run of zero bytes exposes the key itself.
    const auto key = rwfile::encryptDecrypt(std::string(7, '\0'));
    EXPECT_EQ(key[6], key[0]);
    for (char c : key) {
        EXPECT_GE(c, 0x20);
        EXPECT_LE(c, 0x7e);
    }
}

TEST(Storage, ScrambledDocumentsRoundTripIncludingZeroBytes) {
    testing_support::TempWritableDir dir;
    const auto key = rwfile::encryptDecrypt(std::string(6, '\0'));
    // A text byte equal to the key byte scrambles to zero.
    const std::string text = std::string(1, key[0]) + "{\"a\": 1}";
    FileOperation::writeToFile("user_info.json", text, true);
    EXPECT_EQ(FileOperation::readFromFile("user_info.json", true), text);
    EXPECT_NE(FileOperation::readFromFile("user_info.json", false), text);
    EXPECT_EQ(readwritefile::readFileEncrypt("user_info.json"), text);
}

TEST(Storage, MissingAndEmptyDocumentsReadEmpty) {
    testing_support::TempWritableDir dir;
    EXPECT_EQ(FileOperation::readFromFile("nothing.json", true), "");
    EXPECT_EQ(FileOperation::readFromFile("nothing.json", false), "");
    EXPECT_EQ(FileOperation::readBundledFile("nothing.json"), "");
    FileOperation::writeToFile("empty.json", "", false);
    EXPECT_EQ(FileOperation::readFromFile("empty.json", false), "");
    readwritefile::removeFile("empty.json");
    readwritefile::removeFile("empty.json");
    EXPECT_EQ(readwritefile::readFile("empty.json"), "");
}

TEST(Storage, PlainWriteReplacesTheDocument) {
    testing_support::TempWritableDir dir;
    readwritefile::writeFile("ann-1.net", "a much longer first version");
    readwritefile::writeFile("ann-1.net", "v2");
    EXPECT_EQ(readwritefile::readFile("ann-1.net"), "v2");
    EXPECT_EQ(rwfile::readFile(dir.path() + "ann-1.net"), "v2");
}

}  // namespace
