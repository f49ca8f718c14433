// Loaded into the game with LD_PRELOAD by the kill test. Every replacement of
// a ".json" document (the rename that ends an atomic save) is written to the
// journal named by KILLTEST_JOURNAL, with the full text about to become the
// document:
//   B <name> <hex text>   the rename is about to happen
//   D <name>              it happened
//   F <name>              it failed
// so the kill test knows the last completed save of every document, and the
// one in flight when the process died.
//
// KILLTEST_STALL_AT=N (with KILLTEST_STALL_WHEN=before|after) stops the
// process for good at its N-th replacement, just before or just after the
// rename, after writing "S"; the kill test then kills it in the middle of
// that save.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int journal() {
    static const int fd = [] {
        const char* path = std::getenv("KILLTEST_JOURNAL");
        return path ? ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : -1;
    }();
    return fd;
}

long stallAt() {
    static const long at = [] {
        const char* text = std::getenv("KILLTEST_STALL_AT");
        return text ? std::atol(text) : 0L;
    }();
    return at;
}

bool stallAfterRename() {
    const char* when = std::getenv("KILLTEST_STALL_WHEN");
    return when && std::strcmp(when, "after") == 0;
}

// One write per line: a line is in the journal whole or not at all.
void append(const std::string& line) {
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(journal(), line.data() + done, line.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string hexOfFile(const char* path) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return hex;
    unsigned char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            hex += digits[buffer[i] >> 4];
            hex += digits[buffer[i] & 15];
        }
    }
    ::close(fd);
    return hex;
}

bool isDocument(const char* path) {
    const std::size_t length = std::strlen(path);
    return length > 5 && std::strcmp(path + length - 5, ".json") == 0;
}

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

[[noreturn]] void stall() {
    append("S\n");
    for (;;) ::pause();
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
    using RenameFn = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<RenameFn>(dlsym(RTLD_NEXT, "rename"));
    if (!real) return -1;
    if (journal() < 0 || !isDocument(to)) return real(from, to);

    static long replacements = 0;
    const bool stallHere = ++replacements == stallAt();
    const std::string name = baseName(to);
    append("B " + name + " " + hexOfFile(from) + "\n");
    if (stallHere && !stallAfterRename()) stall();
    const int result = real(from, to);
    append((result == 0 ? "D " : "F ") + name + "\n");
    if (stallHere) stall();
    return result;
}
