/*
 * Builds a file path from the running test's name and asks the stage to write its picture there.
 * The folder comes from the environment or the build, the name from gtest, and both outcomes of
 * the write are reported on stderr.
 */
#include "support/failure_screenshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/stage.h"

namespace testing_support {

std::string screenshotFolder() {
    const char* chosen = std::getenv("BG_TEST_SCREENSHOTS");
    // A variable that is set but empty counts as unset, as back() below needs at least one
    // character.
    std::string folder = chosen && *chosen ? chosen : BG_TEST_SCREENSHOT_DIR;
    if (folder.back() != '/') folder.push_back('/');
    return folder;
}

std::string screenshotPathForCurrentTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return {};
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // A test "Sizes/Bar.Draws/0" becomes "Sizes_Bar.Draws_0", which stays one file and makes no
    // subfolders.
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == ' ') c = '_';
    }
    return screenshotFolder() + name + ".png";
}

bool saveFailureScreenshot(const Stage& stage) {
    const std::string path = screenshotPathForCurrentTest();
    if (path.empty()) return false;
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed save.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!stage.saveScreenshot(path)) {
        std::fprintf(stderr,
                     "no screenshot of the failed test (no pixels, or %s cannot be written)\n",
                     path.c_str());
        return false;
    }
    std::fprintf(stderr, "screenshot of the failed test: %s\n", path.c_str());
    return true;
}

}  // namespace testing_support
