/*
 * Feeds fuzzer bytes in as the bookkeeping and requires the level not to fall.
 */
#include "fuzz_support.h"
#include "model/market_objects.h"

// The stored bookkeeping of the market: the last level checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    store("market_objects.json", data, size, true);
    model::market_objects market;
    const int before = market.last_checked_level;
    market.update_newly_availables(50);
    require(market.last_checked_level >= before);
    // No save is called here, so the update itself has to store a changed level.
    require(model::market_objects().last_checked_level == market.last_checked_level);
    return 0;
}
