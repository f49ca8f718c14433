/*
 * Formats each message once and sends it to stderr, an optional file and an in-memory buffer that
 * takeRecent() hands out. These sinks share one LogState, and its mutex is held for every access,
 * so lines from different threads do not mix.
 */
#include "platform/services/log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool quiet = false;
    std::string recent;
};

LogState& state() {
    static LogState s;
    return s;
}

// Keeps the test buffer from growing without bound in a long run.
constexpr size_t kRecentLimit = 1 << 20;

}  // namespace

void log(const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    // Text beyond 2047 characters is cut off here. Formatting comes before the lock, so threads
    // wait only for the output.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);

    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.quiet) std::fprintf(stderr, "%s\n", buffer);
    if (s.file) {
        std::fprintf(s.file, "%s\n", buffer);
        std::fflush(s.file);
    }
    // The size is tested before appending, so the last line may overrun the limit.
    if (s.recent.size() < kRecentLimit) {
        s.recent += buffer;
        s.recent += '\n';
    }
}

void Log::setFile(const std::string& path) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    if (!path.empty() && !s.file) {
        // A read-only data folder: the game goes on, logging to stderr only.
        const std::string line =
            "cannot write the log file " + path + ": " + std::strerror(errno) + '\n';
        // Written directly, because log() would lock the mutex already held here.
        if (!s.quiet) std::fputs(line.c_str(), stderr);
        if (s.recent.size() < kRecentLimit) s.recent += line;
    }
}

void Log::setQuiet(bool quiet) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.quiet = quiet;
}

std::string Log::takeRecent() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string out;
    out.swap(s.recent);
    return out;
}

}  // namespace engine
