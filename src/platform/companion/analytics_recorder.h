#pragma once

#include <string>

#include "platform/companion/bridge_methods.h"
#include "platform/companion/companion_value.h"

namespace companion {

// The desktop's record of what the phone would send: one JSON object per
// line in "analytics.jsonl" in the writable directory, e.g.
//   {"time":1766476800,"class":"...","method":"logGameEnd","args":[1,5]}
// The file is only ever appended to, so earlier lines survive a crash.
class AnalyticsRecorder {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Appends one line, whole or not at all; a failed write is logged (once
    // until an append succeeds again) and otherwise ignored.
    static void record(const MethodId& method, const Arguments& arguments);

    static std::string filePath();
};

}  // namespace companion
