/*
 * Checks that the key-value store keeps its values in UserDefault.json and falls back to the
 * caller's defaults when it cannot use them. Each test has its own temporary folder, but the store
 * is a single instance, so reload is needed to replace what it holds with the folder's document.
 * Setters queue their writes, and a reload sees queued content before it is on disk.
 */
#include "platform/services/user_default.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "support/temp_dir.h"

namespace {

using engine::FileUtils;
using engine::UserDefault;

TEST(UserDefault, ValuesPersistAcrossReload) {
    testing_support::TempWritableDir dir;
    auto& store = UserDefault::getInstance();
    EXPECT_FALSE(store.getBoolForKey("gift", false));
    EXPECT_EQ(store.getIntegerForKey("count", 7), 7);
    store.setBoolForKey("gift", true);
    store.setIntegerForKey("count", -3);
    // The literal is split because a hex escape takes in every hex digit that follows: joined,
    // \x9Fe would be one oversized escape.
    store.setStringForKey("name",
                          "Ay\xC5\x9F"
                          "e");
    store.reload();
    EXPECT_TRUE(store.getBoolForKey("gift"));
    EXPECT_EQ(store.getIntegerForKey("count"), -3);
    EXPECT_EQ(store.getStringForKey("name"),
              "Ay\xC5\x9F"
              "e");
    store.deleteValueForKey("gift");
    store.reload();
    EXPECT_FALSE(store.getBoolForKey("gift"));
}

// The store is written on the document writer: while it is held up, the
// file still has the old store, and a reload reads the queued one.
TEST(UserDefault, AReloadBeforeTheSaveIsWrittenSeesTheQueuedStore) {
    testing_support::TempWritableDir dir;
    auto& store = UserDefault::getInstance();
    store.setIntegerForKey("count", 1);
    // Puts count 1 on disk before the writer is held up, giving a known file to compare with.
    engine::flushDocumentSaves();
    const std::string path = dir.path() + "UserDefault.json";
    const std::string written = FileUtils::readWholeFile(path);

    std::promise<void> release;
    // This job blocks the writer until the promise is set, so the save of count 2 stays queued
    // behind it.
    engine::queueDocumentWrites({}, [held = release.get_future().share()] { held.wait(); });
    store.setIntegerForKey("count", 2);
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("count"), 2);
    EXPECT_EQ(FileUtils::readWholeFile(path), written);
    // Has to come before the flush, which would otherwise wait forever on the blocked writer.
    release.set_value();

    engine::flushDocumentSaves();
    EXPECT_NE(FileUtils::readWholeFile(path), written);
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("count"), 2);
}

TEST(UserDefault, DamagedStoreReadsAsEmptyAndMistypedValuesAsDefault) {
    testing_support::TempWritableDir dir;
    auto& store = UserDefault::getInstance();
    // The first three texts fail as a whole document. The last is a sound object with a number for
    // gift and a string for count, so each getter falls back by itself.
    for (const char* text :
         {"{not json", "[1,2,3]", "\x01\x02\xff", R"({"gift": 1, "count": "x"})"}) {
        FileUtils::writeFileAtomically(dir.path() + "UserDefault.json", text);
        store.reload();
        EXPECT_FALSE(store.getBoolForKey("gift", false)) << text;
        EXPECT_EQ(store.getIntegerForKey("count", 5), 5) << text;
    }
}

}  // namespace
