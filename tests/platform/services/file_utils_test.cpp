/*
 * Runs FileUtils on real files in a temporary folder: which leftovers it removes, which search
 * path wins, and what a write leaves behind when it succeeds or fails. FileUtils is a single
 * shared instance, so the writable path and search paths set in one test would outlast it.
 */
#include "platform/services/file_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using engine::FileUtils;

TEST(FileUtils, WritablePathEndsWithSeparatorAndExists) {
    testing_support::TempWritableDir dir;
    const auto& path = FileUtils::getInstance().getWritablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// A writer killed between its temporary and the rename leaves the temporary
// behind; the next start removes it, but not one a running writer owns.
TEST(FileUtils, TemporariesOfWritersThatNoLongerRunAreRemoved) {
    testing_support::TempWritableDir dir;
    const std::string root = dir.path();
    const pid_t child = ::fork();
    // Leaves at once: a child that returned from here would run this test's destructors and go on
    // with the remaining tests.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    // The child has ended and been waited for, so its number belongs to no running process.
    const std::string dead = "user_info.json.tmp" + std::to_string(child) + "-77";
    // The process that started the tests is running, and it is not this one, so it stands for
    // another live writer.
    const std::string live = "user_info.json.tmp" + std::to_string(::getppid()) + "-78";
    // Besides the live writer's file these are near misses: a document without the ending, a .tmp
    // without numbers, and one whose last part is no number.
    const std::vector<std::string> kept = {live, "user_info.json", "notes.tmp", "a.tmp12-x"};
    for (const std::string& name : kept)
        ASSERT_TRUE(FileUtils::writeFileAtomically(root + name, "x"));
    ASSERT_TRUE(FileUtils::writeFileAtomically(root + dead, "x"));

    // Setting the path is what starts the removal; nothing else is called before the checks.
    FileUtils::getInstance().setWritablePath(root);
    EXPECT_FALSE(std::filesystem::exists(root + dead));
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(root + name)) << name;
}

TEST(FileUtils, SearchPathsResolveInOrderAndFallBackToLaterPaths) {
    testing_support::TempWritableDir dir;
    const std::string root = dir.path();
    FileUtils::createDirectories(root + "res/2x");
    ASSERT_TRUE(FileUtils::writeFileAtomically(root + "res/2x/a.png", "bucket"));
    ASSERT_TRUE(FileUtils::writeFileAtomically(root + "res/a.png", "shared"));
    ASSERT_TRUE(FileUtils::writeFileAtomically(root + "res/b.png", "only-shared"));

    auto& fu = FileUtils::getInstance();
    fu.setDefaultResourceRootPath(root);
    // One entry ends in a slash and one does not; both must join correctly with a file name.
    fu.setSearchPaths({"res/2x", "res/"});
    EXPECT_EQ(fu.getStringFromFile("a.png"), "bucket");
    EXPECT_EQ(fu.getStringFromFile("b.png"), "only-shared");
    EXPECT_EQ(fu.getStringFromFile("missing.png"), "");
    EXPECT_FALSE(fu.isFileExist("missing.png"));
    // A full path is taken as it stands, although a search for a.png would find the 2x one first.
    EXPECT_EQ(fu.fullPathForFilename(root + "res/a.png"), root + "res/a.png");
    // Puts the shared instance back, so later tests do not search this folder.
    fu.reset();
}

TEST(FileUtils, AtomicWriteReplacesWholeAndKeepsBinaryBytes) {
    testing_support::TempWritableDir dir;
    const std::string file = dir.path() + "doc.json";
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "a".
    const std::string binary("a\0b\xff", 4);
    // The longer text goes first, so that writing over it in place would leave its tail behind.
    ASSERT_TRUE(FileUtils::writeFileAtomically(file, "first, a longer text"));
    ASSERT_TRUE(FileUtils::writeFileAtomically(file, binary));
    EXPECT_EQ(FileUtils::readWholeFile(file), binary);
    // No temporary file is left behind.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(FileUtils, FailedWriteLeavesOldDocument) {
    testing_support::TempWritableDir dir;
    const std::string file = dir.path() + "doc.json";
    ASSERT_TRUE(FileUtils::writeFileAtomically(file, "old"));
    // Two ways to fail: a folder that does not exist, and a target that is itself a folder.
    EXPECT_FALSE(FileUtils::writeFileAtomically(dir.path() + "no/such/dir/doc.json", "x"));
    EXPECT_FALSE(FileUtils::writeFileAtomically(dir.path(), "x"));
    EXPECT_EQ(FileUtils::readWholeFile(file), "old");
    EXPECT_EQ(FileUtils::readWholeFile(dir.path()), "");
}

}  // namespace
