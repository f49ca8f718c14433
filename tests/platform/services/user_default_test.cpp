#include "platform/services/user_default.h"

#include <gtest/gtest.h>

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
    store.setStringForKey("name", "Ay\xC5\x9F" "e");
    store.reload();
    EXPECT_TRUE(store.getBoolForKey("gift"));
    EXPECT_EQ(store.getIntegerForKey("count"), -3);
    EXPECT_EQ(store.getStringForKey("name"), "Ay\xC5\x9F" "e");
    store.deleteValueForKey("gift");
    store.reload();
    EXPECT_FALSE(store.getBoolForKey("gift"));
}

TEST(UserDefault, DamagedStoreReadsAsEmptyAndMistypedValuesAsDefault) {
    testing_support::TempWritableDir dir;
    auto& store = UserDefault::getInstance();
    for (const char* text : {"{not json", "[1,2,3]", "\x01\x02\xff", R"({"gift": 1, "count": "x"})"}) {
        FileUtils::writeFileAtomically(dir.path() + "UserDefault.json", text);
        store.reload();
        EXPECT_FALSE(store.getBoolForKey("gift", false)) << text;
        EXPECT_EQ(store.getIntegerForKey("count", 5), 5) << text;
    }
}

}  // namespace
