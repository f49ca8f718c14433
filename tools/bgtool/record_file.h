#pragma once

#include <optional>
#include <string>

#include "model/match_record.h"

namespace bgtool {

// The match a document holds: one record, or a list of them (the finished
// matches, oldest first) of which `index` counts from 1 and 0 takes the last,
// in the game's scrambled form or as plain text.
std::optional<model::match_record::record> readRecord(const std::string& text,
                                                      std::size_t index = 0);

}  // namespace bgtool
