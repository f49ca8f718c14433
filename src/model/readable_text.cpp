/*
 * Turns a number of seconds or a chip amount into short text for display, with no state kept
 * between calls.
 */
#include <array>
#include <cinttypes>
#include <cstdio>

#include "model/convert.h"

namespace convert {

// The largest unit present picks the form: 3725 gives "01:02:05", 75 gives "01:15" and 45 gives
// "45 secs". Negative input reads as 0.
std::string get_readable_time(int seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    const int hours = seconds / 3600;
    const int minutes = (seconds / 60) % 60;
    const int secs = seconds % 60;
    char text[48];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
    } else if (minutes > 0) {
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    } else {
        std::snprintf(text, sizeof text, "%d secs", secs);
    }
    return text;
}

std::string format_chip(std::uint64_t amount) {
    // 64 bits need at most six divisions by 1000.
    static constexpr std::array<const char*, 7> kSuffixes = {"", "k", "mn", "mr", "t", "kt", "st"};
    char text[48];
    if (amount < 1000) {
        std::snprintf(text, sizeof text, "%" PRIu64, amount);
        return text;
    }
    std::size_t divisions = 0;
    std::uint64_t divisor = 1;
    // Counts the thousands and builds the matching divisor: 1234567 divides twice, so it is shown
    // over 1000000 as "1.2mn".
    for (std::uint64_t quotient = amount; quotient >= 1000; quotient /= 1000) {
        ++divisions;
        divisor *= 1000;
    }
    std::snprintf(text, sizeof text, "%.1f%s",
                  static_cast<double>(amount) / static_cast<double>(divisor), kSuffixes[divisions]);
    return text;
}

}  // namespace convert
