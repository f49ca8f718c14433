/*
 * Feeds fuzzer bytes in as the room list and requires each room read to offer no gifts or exactly
 * two.
 */
#include "fuzz_support.h"
#include "model/room_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    store_asset("rooms.json", data, size);
    for (const model::room_data& room : model::room_data::get_rooms()) {
        const auto gifts = room.get_gifts();
        require(gifts.empty() || gifts.size() == 2);
    }
    return 0;
}
