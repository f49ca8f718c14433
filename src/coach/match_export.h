#pragma once

#include <optional>
#include <string>

#include "model/match_record.h"

// A recorded match written out as ".mat" match text, the file other
// backgammon programs import, into the data folder's exports/.
namespace match_export {

inline constexpr char kFolder[] = "exports/";

// "match-2027-01-04-2140-7pt-level2.mat": when the match ended (local time),
// its length and the computer's level as the game numbers it.
std::string file_name(const model::match_record::record& match);

// Writes the match's text into exports/ by atomic replacement; the file's
// path from the data folder ("exports/match-....mat"), or nothing when it
// could not be written.
std::optional<std::string> write(const model::match_record::record& match);

}  // namespace match_export
