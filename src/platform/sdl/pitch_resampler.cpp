/*
 * Turns a requested pitch into one of a small set of rates and makes a copy of interleaved 16-bit
 * sound at a given rate. Neither function keeps state; resample takes whatever positive pitch it
 * is handed, so snapping is left to the caller.
 */
#include "platform/sdl/pitch_resampler.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

float snapPitch(float pitch) {
    if (!std::isfinite(pitch)) return 1.0f;
    // For example, 1.13 * 20 = 22.6 rounds to 23, which gives 1.15.
    return std::round(std::clamp(pitch, 0.5f, 2.0f) * 20.0f) / 20.0f;
}

std::vector<std::int16_t> resample(const std::int16_t* samples, size_t sampleCount, int channels,
                                   float pitch) {
    std::vector<std::int16_t> out;
    if (!samples || channels <= 0 || pitch <= 0.0f) return out;
    const size_t frames = sampleCount / static_cast<size_t>(channels);
    if (frames == 0) return out;
    // At pitch 2, 1000 input frames become 500.
    const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    out.resize(outFrames * static_cast<size_t>(channels));
    for (size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * pitch;
        const size_t first = std::min(static_cast<size_t>(position), frames - 1);
        // On the last frame both neighbours are the same one, so nothing past the input is read.
        const size_t second = std::min(first + 1, frames - 1);
        const double weight = position - static_cast<double>(first);
        for (int c = 0; c < channels; ++c) {
            const double a =
                samples[first * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            const double b =
                samples[second * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            out[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                static_cast<std::int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

}  // namespace engine::sdl
