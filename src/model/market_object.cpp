/*
 * Converts an item from and to a JSON object, with one field table serving both directions.
 */
#include "model/market_object.h"

#include <limits>

#include "model/level_info.h"
#include "model/record_fields.h"

namespace model {

namespace {

// The members written; price_text is only ever read.
const json::fields<market_object, 4> kFields{{
    {"type", &market_object::type},
    {"asset_id", &market_object::asset_id},
    {"price", &market_object::price, json::bounds{0, std::numeric_limits<int>::max()}},
    {"req_level", &market_object::req_level, json::bounds{0, kLevelCount}},
}};

}  // namespace

market_object::market_object(const rapidjson::Value& object)
    : price_text(json::read_string(object, "price_text")) {
    // Runs after the default member initializers, so a member left untouched by the read stays 0.
    json::read_fields(*this, object, kFields);
}

// The allocator must belong to the document that will hold the object, since the added members
// live in its memory.
void market_object::save(rapidjson::Value& object,
                         rapidjson::Document::AllocatorType& allocator) const {
    json::write_fields(*this, object, allocator, kFields);
}

}  // namespace model
