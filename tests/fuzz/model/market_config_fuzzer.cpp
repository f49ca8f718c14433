/*
 * Feeds fuzzer bytes in as the bundled catalogue and checks that the counts of groups, titles and
 * available items agree.
 */
#include "fuzz_support.h"
#include "model/market_objects.h"

// The bundled catalogue.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    store_asset("market_config.json", data, size);
    // Bookkeeping left by an earlier input would otherwise carry over.
    readwritefile::removeFile("market_objects.json");
    model::market_objects market;
    require(market.groups.size() == market.titles.size());
    // Taken before the unlock: 3 free and 2 unlocked must give 5.
    std::size_t free_items = market.available.size();
    const auto unlocked = market.update_newly_availables(200);
    std::size_t total = 0;
    for (const auto& group : market.groups) {
        total += group.size();
    }
    require(market.available.size() == free_items + unlocked.size() &&
            market.available.size() <= total);
    return 0;
}
