#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::sdl {

// The playback rates a sound can be pitched to. Each rate costs one copy of
// the sound, so requested pitches snap to steps of 1/20 between half and
// double speed; a step that small is below what a player hears in a click.
float snapPitch(float pitch);

// Plays interleaved 16-bit samples `pitch` times faster (and higher) by
// linear interpolation; `channels` samples make one frame.
std::vector<std::int16_t> resample(const std::int16_t* samples, size_t sampleCount, int channels,
                                   float pitch);

}  // namespace engine::sdl
