#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "model/market_object.h"

namespace model {

// One room of the bundled "rooms.json": its bet range, experience multiplier
// and entry level. A room's id is its position in the list.
struct room_data {
    room_data() = default;
    explicit room_data(const rapidjson::Value& object);

    // Every room in list order; empty when the document is missing or not a
    // JSON array. Read afresh on every call.
    static std::vector<room_data> get_rooms();

    // The items handed out when this room unlocks (checker set, then board).
    std::vector<market_object> get_gifts() const;

    int min_bet = 0;
    int max_bet = 0;
    std::string name;
    std::string asset;
    // Experience multiplier of the rounds played here.
    float multiplier = 0.0f;
    int req_level = 0;
    bool is_vip = false;
    int id = 0;
};

}  // namespace model
