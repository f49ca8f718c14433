#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "rules/network_evaluator.h"
#include "support/temp_dir.h"

// Feeds hostile network files to the loader the opponent uses: the text
// reader and check, then the network's own run or FANN's reader. A file that
// loads must rate a position.

// FANN keeps the message of a failed load in a buffer its own clean-up never
// frees (128 bytes per failure); that is the only leak to expect.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:fann_error\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testing_support::TempWritableDir dir;
    static const std::string path = dir.path() + "fuzzed.net";
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    engine::FileUtils::writeFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(data), size));

    NetworkEvaluator network;
    if (!network.load(path)) {
        if (network.loaded()) std::abort();
        return 0;
    }
    // The start of a game, the rival on roll.
    NetworkInputKey position;
    for (const auto& [point, count] : {std::pair{0, 2}, {11, 5}, {16, 3}, {18, 5}}) {
        position.cells[static_cast<std::size_t>(point)] = static_cast<std::int8_t>(count);
        position.cells[static_cast<std::size_t>(23 - point)] = static_cast<std::int8_t>(-count);
    }
    position.cells[NetworkInputKey::kSideToMove] = 1;
    network.evaluateOne(position);
    return 0;
}
