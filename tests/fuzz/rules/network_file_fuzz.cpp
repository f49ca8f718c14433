#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "rules/ai_agent.h"
#include "rules/network_file_check.h"
#include "support/temp_dir.h"

// Feeds hostile network files to the loader the opponent uses: the text
// check, then FANN's own reader. A file that loads must have the shape the
// opponent needs and must run on a board's worth of inputs.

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

    FANN::neural_net network;
    if (!loadCheckedNetwork(network, path)) {
        if (network.get_num_input() != 0) std::abort();
        return 0;
    }
    if (network.get_num_input() != static_cast<unsigned>(AIAgent::kFeatureCount) ||
        network.get_num_output() < 1) {
        std::abort();
    }
    std::vector<fann_type> inputs(AIAgent::kFeatureCount, 0.5f);
    const fann_type* outputs = network.run(inputs.data());
    if (outputs == nullptr) std::abort();
    return 0;
}
