/*
 * Maps a round's outcome to and from a JSON object through one field table, so that loading and
 * saving agree on the keys.
 */
#include "model/round_result.h"

#include "model/record_fields.h"

namespace model {

namespace {

// The count in the type has to follow the number of rows.
const json::fields<round_result, 3> kFields{{
    {"state", &round_result::state},
    {"doubling_factor", &round_result::doubling_factor},
    {"room_factor", &round_result::room_factor},
}};

}  // namespace

round_result::round_result(const rapidjson::Value& object) {
    json::read_fields(*this, object, kFields);
}

void round_result::save(rapidjson::Value& object,
                        rapidjson::Document::AllocatorType& allocator) const {
    json::write_fields(*this, object, allocator, kFields);
}

}  // namespace model
