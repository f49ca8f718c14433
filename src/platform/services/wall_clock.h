#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Calendar time, as the phone stamps events and schedules reminders.
inline std::int64_t secondsSinceEpoch() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine
