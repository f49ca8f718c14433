#pragma once

#include <rapidjson/document.h>

#include <optional>

#include "model/match_record.h"
#include "model/storage/json_fields.h"

// The JSON form of a match record (docs/match-record.md).
namespace model::match_record {

rapidjson::Value to_json(const record& match, json::Allocator& allocator);

// Nothing when the value is no record: not an object, no match length, a
// side, die, point or cube out of range, or a game that is not the last one
// left unfinished. A damaged record is dropped whole, never half read.
std::optional<record> from_json(const rapidjson::Value& value);

}  // namespace model::match_record
