/*
 * Exercises reading a stored JSON document that may be missing, damaged or impossible to move,
 * using real files in a temporary folder. Tests build up generations through the ordered save
 * queue, then overwrite a file directly with writeFileAtomically, which puts damage in place
 * without shifting the kept generation. Each outcome is judged by the text returned, the files
 * left in the folder and the messages in the log. takeRecent empties the log as it returns it, so
 * where it is called decides which reads a check covers.
 */
#include "platform/services/trusted_document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/services/document_saving.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/json_reading.h"
#include "platform/services/log.h"
#include "platform/services/user_default.h"
#include "support/temp_dir.h"
#include "support/unwritable_places.h"

namespace {

using engine::FileUtils;

class TrustedDocument : public ::testing::Test {
  protected:
    // Drops messages left by earlier tests, because the tests here match on log text and one
    // expects an empty log.
    TrustedDocument() {
        engine::Log::setQuiet(true);
        engine::Log::takeRecent();
    }
    ~TrustedDocument() override { engine::Log::setQuiet(false); }

    // Gives nothing when neither the document nor its previous version passes jsonObjectProblem,
    // which turns down a top-level array as well as broken JSON.
    std::optional<std::string> read() const {
        return engine::readTrustedDocument(path, &engine::jsonObjectProblem);
    }
    // Flushing after each save puts the text on disk before the next step looks at the files or
    // damages them.
    static void saveInOrder(const std::string& at, const std::string& text) {
        engine::saveDocumentInOrder(at, text);
        engine::flushDocumentSaves();
    }

    // Must stay declared before path and previous: members are initialised in declaration order
    // and both are built from it.
    testing_support::TempWritableDir dir;
    const std::string path = dir.path() + "doc.json";
    const std::string previous = engine::previousGenerationPath(path);
};

TEST_F(TrustedDocument, EachReplaceKeepsTheContentItReplacesAndNothingElseBeside) {
    saveInOrder(path, R"({"v": 1})");
    EXPECT_FALSE(std::filesystem::exists(previous)) << "a first save has nothing to keep";
    saveInOrder(path, R"({"v": 2})");
    // The third save pushes v 2 into doc.json.prev, and v 1 is then gone: only one older
    // generation is kept.
    saveInOrder(path, R"({"v": 3})");
    EXPECT_EQ(FileUtils::readWholeFile(path), R"({"v": 3})");
    EXPECT_EQ(FileUtils::readWholeFile(previous), R"({"v": 2})");
    EXPECT_EQ(testing_support::namesIn(dir.path()),
              (std::set<std::string>{"doc.json", "doc.json.prev"}));
    // A save that does not land keeps both generations as they were.
    const int status = testing_support::runWithFileSizeLimit(16, [&] {
        engine::Log::setQuiet(true);
        // 64 spaces and {} make 66 bytes of sound JSON, over the limit of 16, so only the size can
        // stop this save. The stored texts are 8 bytes each.
        saveInOrder(path, std::string(64, ' ') + "{}");
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FileUtils::readWholeFile(path), R"({"v": 3})");
    EXPECT_EQ(FileUtils::readWholeFile(previous), R"({"v": 2})");
    // The exact set of names also shows that the failed save left no partial file behind.
    EXPECT_EQ(testing_support::namesIn(dir.path()),
              (std::set<std::string>{"doc.json", "doc.json.prev"}));
}

TEST_F(TrustedDocument, ASoundOrMissingDocumentReadsAsItIs) {
    EXPECT_FALSE(read()) << "no document: the first run";
    saveInOrder(path, R"({"v": 1})");
    EXPECT_EQ(read().value_or(""), R"({"v": 1})");
    // A save still queued is what the document holds.
    engine::saveDocumentInOrder(path, R"({"v": 2})");
    // Read before the flush, so the answer must be v 2 whether or not the writer has reached the
    // file.
    EXPECT_EQ(read().value_or(""), R"({"v": 2})");
    engine::flushDocumentSaves();
    EXPECT_EQ(engine::Log::takeRecent().find("could not be read"), std::string::npos);
}

TEST_F(TrustedDocument, ADamagedDocumentIsSetAsideAndItsPreviousVersionPutBack) {
    saveInOrder(path, R"({"v": 1})");
    saveInOrder(path, R"({"v": 2})");
    // The closing brace is missing. Written directly, this leaves v 1 in doc.json.prev for the
    // read to fall back on.
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, R"({"v": 2)"));
    // The count may already include trouble met by earlier tests in this process, so only its
    // growth is checked.
    const int found = engine::documentTrouble().unreadable;

    EXPECT_EQ(read().value_or(""), R"({"v": 1})");
    EXPECT_EQ(FileUtils::readWholeFile(path), R"({"v": 1})") << "put back in place";
    EXPECT_EQ(FileUtils::readWholeFile(path + ".damaged-1"), R"({"v": 2)");
    EXPECT_EQ(engine::documentTrouble().unreadable, found + 1);
    const std::string logged = engine::Log::takeRecent();
    EXPECT_NE(logged.find("doc.json could not be read (not JSON: "), std::string::npos) << logged;
    EXPECT_NE(logged.find("set aside as doc.json.damaged-1"), std::string::npos) << logged;
    EXPECT_NE(logged.find("its previous version is read in its place"), std::string::npos);

    // A second damage finds the next free name; the first copy stays.
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "[]"));
    // Recovering twice works only if the first recovery left v 1 in doc.json.prev instead of using
    // it up.
    EXPECT_EQ(read().value_or(""), R"({"v": 1})");
    EXPECT_EQ(FileUtils::readWholeFile(path + ".damaged-1"), R"({"v": 2)");
    EXPECT_EQ(FileUtils::readWholeFile(path + ".damaged-2"), "[]");
}

TEST_F(TrustedDocument, WithoutASoundPreviousVersionTheDocumentLeavesItsPlace) {
    saveInOrder(path, R"({"v": 1})");
    saveInOrder(path, R"({"v": 2})");
    ASSERT_TRUE(FileUtils::writeFileAtomically(previous, "cut"));
    // An empty file counts as damage, unlike a missing one, and with "cut" as the previous version
    // there is nothing to fall back on.
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, ""));

    EXPECT_FALSE(read());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-1"));
    const std::string logged = engine::Log::takeRecent();
    EXPECT_NE(logged.find("(the file is empty)"), std::string::npos) << logged;
    EXPECT_NE(logged.find("its defaults are taken"), std::string::npos) << logged;
    // The next read is a first run's, with no news.
    EXPECT_FALSE(read());
    EXPECT_EQ(engine::Log::takeRecent(), "");
}

// Where nothing can be moved (a read-only folder, a folder in the
// document's place) the damage is told once and read past each time.
TEST_F(TrustedDocument, WhatCannotBeMovedIsToldOnceAndReadPastEachTime) {
    saveInOrder(path, R"({"v": 1})");
    saveInOrder(path, R"({"v": 2})");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "{{"));
    // Mode 0500 lets files be read but forbids creating, renaming or removing entries in the
    // folder. Root is exempt from it, so this part runs only where permissions bind.
    if (testing_support::permissionsApply()) {
        ::chmod(dir.path().c_str(), 0500);
        const int found = engine::documentTrouble().unreadable;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(read().value_or(""), R"({"v": 1})");
        EXPECT_EQ(engine::documentTrouble().unreadable, found + 1);
        const std::string logged = engine::Log::takeRecent();
        EXPECT_NE(logged.find("it could not be set aside"), std::string::npos) << logged;
        // Equal first and last positions mean the message appears no more than once over the three
        // reads.
        EXPECT_EQ(logged.find("could not be read"), logged.rfind("could not be read"));
        ::chmod(dir.path().c_str(), 0700);
        EXPECT_EQ(FileUtils::readWholeFile(path), "{{") << "nothing stored is changed";
    }

    const std::string folder = dir.path() + "folder.json";
    std::filesystem::create_directory(folder);
    for (int i = 0; i < 2; ++i) {
        // The folder has no previous version beside it, so the read gives nothing.
        EXPECT_FALSE(engine::readTrustedDocument(folder, &engine::jsonObjectProblem));
    }
    const std::string logged = engine::Log::takeRecent();
    EXPECT_NE(logged.find("folder.json could not be read (it is no file)"), std::string::npos);
    EXPECT_EQ(logged.find("could not be read"), logged.rfind("could not be read"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// The key-value store on a 200,000-deep document: the game starts on its
// defaults and the log says why.
TEST_F(TrustedDocument, TheKeyValueStoreReadsPastADeepDocument) {
    ASSERT_TRUE(
        FileUtils::writeFileAtomically(dir.path() + "UserDefault.json", std::string(200000, '[')));
    auto& store = engine::UserDefault::getInstance();
    // The store is one instance shared by the tests in a process, so it takes up this folder's
    // file only on reload.
    store.reload();
    EXPECT_FALSE(store.getBoolForKey("dice_8_claimed"));
    EXPECT_EQ(store.getIntegerForKey("count", 5), 5);
    const std::string logged = engine::Log::takeRecent();
    // The brackets are never closed either, yet the reason given is the depth, so the check stops
    // at the limit before reaching the end of the text.
    EXPECT_NE(logged.find("UserDefault.json could not be read (nested deeper than 64 levels"),
              std::string::npos)
        << logged;
    // A damaged start must not block later saves: the new value has to survive a reload.
    store.setBoolForKey("dice_8_claimed", true);
    store.reload();
    EXPECT_TRUE(store.getBoolForKey("dice_8_claimed"));
}

}  // namespace
