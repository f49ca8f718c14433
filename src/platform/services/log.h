#pragma once

#include <string>

namespace engine {

// The platform log: every line goes to stderr and, once a file is set, is
// appended to that file too (the desktop keeps one in the writable directory).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
  public:
    // Opens (appending) the log file; an empty path closes it. A file that
    // cannot be opened is said on stderr, and lines go there only. The file
    // stays bounded: past 256 KB it becomes "<file>.1" and a new one starts
    // (platform/services/bounded_record_file.h).
    static void setFile(const std::string& path);
    // Silences stderr, for tests that provoke many diagnostics.
    static void setQuiet(bool quiet);
    // Every line logged since the last call, for tests that check a diagnostic.
    static std::string takeRecent();
};

}  // namespace engine
