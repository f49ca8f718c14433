/*
 * Loads preferences from fuzzer bytes, saves them and requires a second load to give the same
 * seven values.
 */
#include "fuzz_support.h"
#include "model/pref_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    store("pref_data.json", data, size, true);
    // Whatever the bytes hold, this must yield values a reload can reproduce.
    const model::pref_data prefs;
    prefs.save();
    const model::pref_data again;
    require(again.sound_on == prefs.sound_on && again.music_on == prefs.music_on &&
            again.direction_lr == prefs.direction_lr && again.speed == prefs.speed &&
            again.die == prefs.die && again.checker == prefs.checker && again.board == prefs.board);
    return 0;
}
