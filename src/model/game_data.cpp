/*
 * Loads and saves the match settings through one field table, so both directions share the same
 * keys.
 */
#include "model/game_data.h"

#include "model/record_fields.h"

namespace model {

namespace {

constexpr const char* kDocument = "game_data.json";
const json::fields<game_settings, 6> kFields{{
    {"user_white", &game_settings::user_white},
    {"crawford_active", &game_settings::crawford_active},
    {"doubling_active", &game_settings::doubling_active},
    // Matches are played to 1, 3, 5 or 7 points.
    {"finish_point", &game_settings::finish_point, json::bounds{1, 7}},
    {"bet", &game_settings::bet},
    {"room_id", &game_settings::room_id},
}};

}  // namespace

game_data::game_data() {
    // The cast hands over the base part, the type whose members kFields points to; the defaults
    // set in the header are in place before the load.
    json::load_record(static_cast<game_settings&>(*this), kDocument, kFields);
}

void game_data::save() const {
    json::save_record(static_cast<const game_settings&>(*this), kDocument, kFields);
}

}  // namespace model
