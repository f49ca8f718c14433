#pragma once

#include <optional>
#include <string>

#include "model/match_record.h"

namespace model_testing {

// Reads ".mat" match text as the exporter writes it (and bar/off written as
// words): the length, the names, each game's score, actions, winner and
// points, and the match's winner when the last game says so. Nothing for a
// line it cannot read. What the text does not hold (Crawford, level, room)
// stays at its default.
std::optional<model::match_record::record> read_match_text(const std::string& text);

}  // namespace model_testing
