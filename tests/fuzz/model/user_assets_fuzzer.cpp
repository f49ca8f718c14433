/*
 * Loads owned items from fuzzer bytes, buys board 12 and requires the four id lists to survive a
 * reload.
 */
#include "fuzz_support.h"
#include "model/market_object.h"
#include "model/user_assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    store("user_assets.json", data, size, true);
    model::user_assets assets;
    assets.purchase_object(model::KIND_BOARD, 12);
    // Must hold whether or not the input already listed board 12.
    require(assets.object_purchased(model::KIND_BOARD, 12));
    const model::user_assets again;
    require(again.dice_ids == assets.dice_ids && again.checker_ids == assets.checker_ids &&
            again.avatar_ids == assets.avatar_ids && again.board_ids == assets.board_ids);
    return 0;
}
