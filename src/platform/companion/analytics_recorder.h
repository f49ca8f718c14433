#pragma once

#include <cstddef>
#include <string>

#include "platform/companion/bridge_methods.h"
#include "platform/companion/companion_value.h"

namespace companion {

// The desktop's record of what the phone would send: one JSON object per
// line in "analytics.jsonl" in the writable directory, e.g.
//   {"time":1766476800,"class":"...","method":"logGameEnd","args":[1,5]}
// The file is only ever appended to, so earlier lines survive a crash; past
// kFileLimit it becomes "analytics.jsonl.1" and a new one starts
// (platform/services/bounded_record_file.h).
class AnalyticsRecorder {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::size_t kFileLimit = 256 * 1024;

    // Appends one line, whole or not at all; a failed write is logged (once
    // until an append succeeds again) and otherwise ignored.
    static void record(const MethodId& method, const Arguments& arguments);

    static std::string filePath();
};

}  // namespace companion
