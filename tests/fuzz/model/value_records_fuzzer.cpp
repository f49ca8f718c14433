#include "fuzz_support.h"
#include "model/market_object.h"
#include "model/round_result.h"
#include "model/storage/json_document.h"
#include "model/user_gen_info.h"

namespace {

// Writes the record into an object, prints and parses it, reads it back.
template <typename Record>
Record through_text(const Record& record) {
    rapidjson::Document document(rapidjson::kObjectType);
    record.save(document, document.GetAllocator());
    const auto parsed =
        model::json::parse(model::json::to_pretty_text(document), rapidjson::kObjectType);
    model_fuzzing::require(parsed.has_value());
    return Record(*parsed);
}

}  // namespace

// An array of objects as the saved match and the week list keep them; every
// entry is read as each of the value records, which must survive a round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using model_fuzzing::require;
    const auto document =
        model::json::parse(model_fuzzing::as_text(data, size), rapidjson::kArrayType);
    if (!document) {
        return 0;
    }
    for (const rapidjson::Value& entry : document->GetArray()) {
        const model::round_result round(entry);
        const model::round_result round_again = through_text(round);
        require(round_again.state == round.state &&
                round_again.doubling_factor == round.doubling_factor &&
                round_again.room_factor == round.room_factor);

        const model::user_gen_info player(entry);
        const model::user_gen_info player_again = through_text(player);
        require(player_again.level == player.level && player_again.badge == player.badge &&
                player_again.avatar == player.avatar && player_again.name == player.name);

        const model::market_object item(entry);
        const model::market_object item_again = through_text(item);
        require(item_again.type == item.type && item_again.asset_id == item.asset_id &&
                item_again.price == item.price && item_again.req_level == item.req_level);
    }
    return 0;
}
