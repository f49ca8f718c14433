#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/match_record.h"

// The documents that keep the recorded matches, scrambled and replaced
// atomically like every other: the match in progress, rewritten as it goes,
// and the finished matches, the most recent last.
namespace model::match_record {

inline constexpr char kOpenDocument[] = "match_record_open.json";
inline constexpr char kFinishedDocument[] = "match_records.json";
// Older matches are dropped.
inline constexpr std::size_t kFinishedKept = 50;

// The match in progress; nothing when none is recorded or the document is
// damaged beyond its previous version.
std::optional<record> read_open_record();
void save_open_record(const record& match);

// The finished matches, oldest first; a damaged entry is left out.
std::vector<record> read_finished_records();
// Adds the match to the finished ones (the oldest beyond kFinishedKept
// dropped) and closes the one in progress, both landing together.
void file_finished_record(const record& match);

}  // namespace model::match_record
