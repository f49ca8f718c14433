/*
 * Turns the bundled room list into records and maps a room's id to its unlock items. The members
 * go through type-checked readers, so a missing or mistyped one becomes 0, false or an empty
 * string and construction still succeeds.
 */
#include "model/room_data.h"

#include "model/storage/json_document.h"
#include "model/storage/json_fields.h"

namespace model {

room_data::room_data(const rapidjson::Value& object)
    : min_bet(json::read_int(object, "min_bet")),
      max_bet(json::read_int(object, "max_bet")),
      name(json::read_string(object, "name")),
      asset(json::read_string(object, "asset")),
      multiplier(json::read_float(object, "multiplier")),
      req_level(json::read_int(object, "req_level")),
      is_vip(json::read_bool(object, "is_vip")),
      id(json::read_int(object, "id")) {}

std::vector<room_data> room_data::get_rooms() {
    std::vector<room_data> rooms;
    const auto document = json::read_bundled_document("rooms.json", rapidjson::kArrayType);
    // A damaged file does not end here: it arrives as an empty array and the loop adds nothing.
    if (!document) {
        return rooms;
    }
    // Every entry keeps its place, even a damaged one, so that ids stay
    // positions.
    for (const rapidjson::Value& entry : document->GetArray()) {
        rooms.emplace_back(entry);
    }
    return rooms;
}

// Goes by the id read from the document, not by list position; ids outside 1 to 3, including the 0
// of a damaged entry, give nothing.
std::vector<market_object> room_data::get_gifts() const {
    switch (id) {
        case 1:
            return {{KIND_CHECKER, 21, 0, 0}, {KIND_BOARD, 2, 0, 0}};
        case 2:
            return {{KIND_CHECKER, 13, 0, 0}, {KIND_BOARD, 3, 0, 0}};
        case 3:
            return {{KIND_CHECKER, 17, 0, 0}, {KIND_BOARD, 4, 0, 0}};
        default:
            return {};
    }
}

}  // namespace model
