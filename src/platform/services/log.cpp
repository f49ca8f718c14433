#include "platform/services/log.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/services/bounded_record_file.h"

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::unique_ptr<BoundedRecordFile> file;
    bool quiet = false;
    std::string recent;
};

LogState& state() {
    static LogState s;
    return s;
}

// Keeps the test buffer from growing without bound in a long run.
constexpr size_t kRecentLimit = 1 << 20;
// The log file and its older half together stay under twice this.
constexpr size_t kFileLimit = 256 * 1024;

}  // namespace

void log(const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);

    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.quiet) std::fprintf(stderr, "%s\n", buffer);
    if (s.file) {
        // One write per line: a kill never leaves half a line.
        std::error_code ignored;
        s.file->append(std::string(buffer) + '\n', ignored);
    }
    if (s.recent.size() < kRecentLimit) {
        s.recent += buffer;
        s.recent += '\n';
    }
}

void Log::setFile(const std::string& path) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.file.reset();
    if (path.empty()) return;
    auto file = std::make_unique<BoundedRecordFile>(path, kFileLimit);
    std::error_code error;
    if (file->open(error)) {
        s.file = std::move(file);
    } else {
        // A read-only data folder: the game goes on, logging to stderr only.
        const std::string line =
            "cannot write the log file " + path + ": " + error.message() + '\n';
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
