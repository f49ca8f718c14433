/*
 * Loads the game settings from fuzzer bytes, saves them and requires a second load to give the
 * same six values.
 */
#include "fuzz_support.h"
#include "model/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    store("game_data.json", data, size, true);
    const model::game_data game;
    game.save();
    // Constructed after save() so that it sees the rewritten document, not the raw input.
    const model::game_data again;
    require(again.bet == game.bet && again.room_id == game.room_id &&
            again.finish_point == game.finish_point &&
            again.crawford_active == game.crawford_active &&
            again.doubling_active == game.doubling_active && again.user_white == game.user_white);
    return 0;
}
