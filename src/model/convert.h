#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/level_info.h"

// Conversions the screens share: the clock, readable durations, short credit
// texts and the experience ladder.
namespace convert {

// Wall-clock seconds since the Unix epoch.
std::uint32_t current_time();
// Replaces the clock behind current_time(); an empty function restores the
// system clock. Lets tests walk through reward windows without waiting.
void set_clock(std::function<std::uint32_t()> clock);

// "45 secs", "02:05" or "01:00:05"; a negative duration reads as none.
std::string get_readable_time(int seconds);

// "999", "1.5k", "2.5mn", ... (one decimal once the amount reaches 1000).
std::string format_chip(std::uint64_t amount);

// The level, progress and requirement of a total of experience over the
// 200-level ladder; logs the result.
model::level_info xp_to_level(unsigned int xp);

// The unsigned truncation of b - (a/d * c) * (a/d - 2), in single precision;
// the ladder uses a = level index, b = 0, c = 3001, d = 200. Results below
// zero or beyond the unsigned range are held at its ends.
unsigned int calculate_level(float a, int b, float c, float d);

// Reschedules the two daily-reward reminders from the current streak.
void set_notifications();

}  // namespace convert
