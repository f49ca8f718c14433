/*
 * Loads the saved-match flag from fuzzer bytes, saves it and requires a fresh load to agree.
 */
#include "fuzz_support.h"
#include "model/saved_game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    store("saved_game_data.json", data, size, true);
    model::saved_game_data flag;
    flag.save();
    require(model::saved_game_data().active == flag.active);
    return 0;
}
