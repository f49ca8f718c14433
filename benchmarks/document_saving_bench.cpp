// The cost of keeping a previous generation and of reading through the
// trusted store: a profile-sized document saved and read again and again in
// a temporary folder (run from the build folder: bin/bg_document_saving_bench;
// TMPDIR picks the disk).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/services/document_saving.h"
#include "platform/services/file_utils.h"
#include "platform/services/json_reading.h"
#include "platform/services/trusted_document.h"

namespace {

constexpr int kRounds = 2000;

const std::string kProfile =
    "{\n    \"credits\": 25000,\n    \"avatar\": 3,\n    \"name\": \"Player\",\n"
    "    \"level\": 12,\n    \"total_exp\": 4000\n}";

template <typename Work>
double microsecondsPerCall(Work&& work) {
    // The figure is the mean over all rounds, loop overhead included; one slow round is spread out
    // and not shown on its own.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) work(i);
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / kRounds;
}

}  // namespace

int main() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bg-bench-XXXXXX").string();
    // mkdtemp fills in the X characters in place and creates the folder, so the string must be
    // writable and the path built only afterwards.
    if (!mkdtemp(pattern.data())) return 1;
    const std::string path = pattern + "/user_info.json";

    // The saves run first because the reads below need the file they leave. Only the first round
    // can find no earlier file; the later ones replace one.
    const double plainSave = microsecondsPerCall(
        [&](int) { engine::saveDocument(path, kProfile, engine::KeepPrevious::No); });
    const double keepingSave = microsecondsPerCall(
        [&](int) { engine::saveDocument(path, kProfile, engine::KeepPrevious::Yes); });
    const double plainRead =
        microsecondsPerCall([&](int) { engine::FileUtils::readWholeFile(path); });
    const double trustedRead = microsecondsPerCall(
        [&](int) { engine::readTrustedDocument(path, &engine::jsonObjectProblem); });
    // 200,000 opening brackets and no closing one: the text is invalid, and its nesting is what
    // the parser has to cope with.
    const std::string deep(200000, '[');
    const double deepParse = microsecondsPerCall([&](int) {
        rapidjson::Document document;
        engine::parseJson(deep, document);
    });

    std::printf("save, atomic replace:                 %8.1f us\n", plainSave);
    std::printf("save, keeping the previous version:   %8.1f us\n", keepingSave);
    std::printf("read, whole file:                     %8.1f us\n", plainRead);
    std::printf("read, trusted (checked as JSON):      %8.1f us\n", trustedRead);
    std::printf("refusing a 200,000-deep text:         %8.1f us\n", deepParse);
    // With an error code, a failed clean-up does not throw, and the exit status stays 0.
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return 0;
}
