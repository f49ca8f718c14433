/*
 * Reduces a list of millisecond samples to a few figures, sorting its own copy so the caller's
 * order survives, and prints them as one aligned line.
 */
#pragma once

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

// Median, worst and mean of a run of frame times.
namespace bench {

struct FrameStats {
    double median = 0, worst = 0, mean = 0;
    std::size_t frames = 0;
};

inline FrameStats statsOf(std::vector<double> ms) {
    FrameStats stats;
    stats.frames = ms.size();
    // An empty run keeps the zeros; back() and the division below need at least one sample.
    if (ms.empty()) return stats;
    std::sort(ms.begin(), ms.end());
    // An even count takes the upper middle sample without averaging: 600 samples give index 300,
    // the 301st smallest.
    stats.median = ms[ms.size() / 2];
    stats.worst = ms.back();
    stats.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    return stats;
}

inline void printStats(const char* what, const FrameStats& stats) {
    std::printf("%-28s %4zu frames: median %7.3f ms, worst %7.3f ms, mean %7.3f ms\n", what,
                stats.frames, stats.median, stats.worst, stats.mean);
}

}  // namespace bench
