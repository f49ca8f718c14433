/*
 * Loads and stores the open-match flag through one field table and document name; changing the
 * flag reaches the document only through save().
 */
#include "model/saved_game_data.h"

#include "model/record_fields.h"

namespace model {

namespace {

constexpr const char* kDocument = "saved_game_data.json";
const json::fields<saved_game_data, 1> kFields{{
    {"active", &saved_game_data::active},
}};

}  // namespace

saved_game_data::saved_game_data() {
    json::load_record(*this, kDocument, kFields);
}

void saved_game_data::save() const {
    json::save_record(*this, kDocument, kFields);
}

}  // namespace model
