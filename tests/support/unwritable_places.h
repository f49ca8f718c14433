#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace testing_support {

// Files of this process cannot grow beyond `bytes` (a disk that is nearly
// full). Only for a child of runWithFileSizeLimit.
inline bool limitFileSize(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Runs `body` in a child process under limitFileSize(bytes); writes past
// the limit fail with "File too large" rather than killing the process. The
// child's exit code, or -1 when it did not exit by itself. The body may
// change the limit again, or lift it to let a later save succeed.
inline int runWithFileSizeLimit(rlim_t bytes, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::_exit(limitFileSize(bytes) ? body() : 100);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

inline void liftFileSizeLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limitFileSize(limit.rlim_max);
}

// Whether permission bits stop this process from writing (not for root).
inline bool permissionsApply() {
    return ::geteuid() != 0;
}

// The names in a folder, to show that a failed save left no temporary file.
inline std::set<std::string> namesIn(const std::string& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

}  // namespace testing_support
