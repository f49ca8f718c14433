#include "model/game_data.h"

#include "model/record_fields.h"

namespace model {

namespace {

constexpr const char* kDocument = "game_data.json";
const json::fields<game_data, 6> kFields{{
    {"user_white", &game_data::user_white},
    {"crawford_active", &game_data::crawford_active},
    {"doubling_active", &game_data::doubling_active},
    // Matches are played to 1, 3, 5 or 7 points.
    {"finish_point", &game_data::finish_point, json::bounds{1, 7}},
    {"bet", &game_data::bet},
    {"room_id", &game_data::room_id},
}};

}  // namespace

game_data::game_data() {
    json::load_record(*this, kDocument, kFields);
}

void game_data::save() const {
    json::save_record(*this, kDocument, kFields);
}

}  // namespace model
