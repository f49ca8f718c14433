#pragma once

#include <string>

namespace testing_support {

class Stage;

// The folder failed tests leave their last frame in: $BG_TEST_SCREENSHOTS
// when set, else "test-screenshots/" in the build tree. Ends with '/'.
std::string screenshotFolder();

// "<folder><suite>.<test>.png" for the running test, with characters that
// cannot be in a file name (a parameterised test's '/') made '_'.
std::string screenshotPathForCurrentTest();

// Saves what the stage shows for the running test and says where on
// stderr; false when nothing could be saved (no pixels, no running test,
// or the file cannot be written).
bool saveFailureScreenshot(const Stage& stage);

}  // namespace testing_support
