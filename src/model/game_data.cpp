/*
 * Moves the match settings between memory and their stored document, with loading and saving
 * driven by the same key table.
 */
#include "model/game_data.h"

#include "model/record_fields.h"

namespace model {

namespace {

constexpr const char* kDocument = "game_data.json";
const json::fields<game_data, 6> kFields{{
    {"user_white", &game_data::user_white},
    {"crawford_active", &game_data::crawford_active},
    {"doubling_active", &game_data::doubling_active},
    {"finish_point", &game_data::finish_point},
    {"bet", &game_data::bet},
    {"room_id", &game_data::room_id},
}};

}  // namespace

// The result can be ignored: a failed load leaves the in-class initial values in place.
game_data::game_data() {
    json::load_record(*this, kDocument, kFields);
}

void game_data::save() const {
    json::save_record(*this, kDocument, kFields);
}

}  // namespace model
