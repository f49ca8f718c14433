/*
 * Loads statistics from fuzzer bytes, checks the derived levels, plays one game through and
 * requires the counters to reload unchanged.
 */
#include "fuzz_support.h"
#include "model/stat_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    store("stat_data.json", data, size, true);
    model::stat_data stats;
    const int badge = stats.get_badge_level();
    const int rival = stats.get_user_rival_level();
    require(badge >= 1 && badge <= 4 && rival >= 0 && rival <= 2);
    // No save is called, so these three calls must store their own changes for the reload below to
    // match.
    stats.game_start();
    stats.round_finish(RIVAL_WON_BACKGAMMON);
    stats.game_finish(true);
    const model::stat_data again;
    require(again.game == stats.game && again.win == stats.win && again.b_loose == stats.b_loose &&
            again.s_win == stats.s_win && again.g_win == stats.g_win &&
            again.b_win == stats.b_win && again.s_loose == stats.s_loose &&
            again.g_loose == stats.g_loose);
    return 0;
}
