#include "platform/services/file_utils.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace engine {

namespace {

std::string withTrailingSeparator(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

bool regularFileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    resourceRoot_ = withTrailingSeparator(path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const auto& p : paths) searchPaths_.push_back(withTrailingSeparator(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    searchPaths_.push_back(withTrailingSeparator(path));
    // A path looked in first moves from the end to the front.
    if (front) std::rotate(searchPaths_.begin(), searchPaths_.end() - 1, searchPaths_.end());
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    if (isAbsolutePath(filename)) return regularFileExists(filename) ? filename : std::string{};
    for (const auto& dir : searchPaths_) {
        std::string candidate =
            isAbsolutePath(dir) ? dir + filename : resourceRoot_ + dir + filename;
        if (regularFileExists(candidate)) return candidate;
    }
    std::string atRoot = resourceRoot_ + filename;
    if (regularFileExists(atRoot)) return atRoot;
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    auto full = fullPathForFilename(filename);
    return full.empty() ? std::string{} : readWholeFile(full);
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = withTrailingSeparator(dir);
    if (writablePath_.empty()) return;
    createDirectories(writablePath_);
    removeLeftoverTemporaries(writablePath_);
}

namespace {

// The process that wrote a temporary of writeFileAtomically, named
// "<document>.tmp<pid>-<number>"; 0 for any other name.
pid_t writerOfTemporary(const std::string& name) {
    const auto mark = name.rfind(".tmp");
    if (mark == std::string::npos) return 0;
    const char* first = name.data() + mark + 4;
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    const auto [afterPid, pidError] = std::from_chars(first, last, pid);
    if (pidError != std::errc{} || afterPid == last || *afterPid != '-') return 0;
    unsigned number = 0;
    const auto [end, numberError] = std::from_chars(afterPid + 1, last, number);
    if (numberError != std::errc{} || end != last) return 0;
    return pid > 0 ? pid : 0;
}

}  // namespace

void FileUtils::removeLeftoverTemporaries(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        const pid_t writer = writerOfTemporary(it->path().filename().string());
        if (writer == 0 || writer == ::getpid()) continue;
        // EPERM: the process exists under another user and may still rename.
        if (::kill(writer, 0) == 0 || errno == EPERM) continue;
        fs::remove(it->path(), ignored);
    }
}

std::string FileUtils::readWholeFile(const std::string& fullPath) {
    if (!regularFileExists(fullPath)) return {};
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return {};
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, std::string_view data) {
    std::error_code ignored;
    return writeFileAtomically(fullPath, data, ignored);
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, std::string_view data,
                                    std::error_code& error) {
    return writeFileAtomically(fullPath, data, error, {});
}

std::string FileUtils::temporaryNameFor(const std::string& fullPath) {
    // Unique per process and call, so two writers of the same document never
    // share a temporary file; each thread that writes draws the names from
    // its own source.
    thread_local std::mt19937 nameSource{std::random_device{}()};
    return fullPath + ".tmp" + std::to_string(::getpid()) + "-" +
           std::to_string(nameSource() & 0xffffffu);
}

bool FileUtils::keepAsPrevious(const std::string& fullPath, const std::string& previousPath) {
    const std::string link = temporaryNameFor(previousPath);
    if (::link(fullPath.c_str(), link.c_str()) == 0) {
        const bool kept = std::rename(link.c_str(), previousPath.c_str()) == 0;
        // Already the same file under both names: the rename leaves the link.
        ::unlink(link.c_str());
        return kept;
    }
    if (errno == ENOENT) return true;
    // No hard links on this file system: the bytes are copied.
    if (!regularFileExists(fullPath)) return false;
    return writeFileAtomically(previousPath, readWholeFile(fullPath));
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, std::string_view data,
                                    std::error_code& error, const std::string& previousPath) {
    error.clear();
    if (fullPath.empty() || fullPath.back() == '/') {
        error = std::make_error_code(std::errc::is_a_directory);
        return false;
    }
    const std::string tmp = temporaryNameFor(fullPath);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = lastError();
        return false;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) error = lastError();
    if (::close(fd) != 0 && ok) {
        error = lastError();
        ok = false;
    }
    // A previous generation that cannot be kept does not stop the save: the
    // new content is what the player has now.
    if (ok && !previousPath.empty()) keepAsPrevious(fullPath, previousPath);
    if (ok && std::rename(tmp.c_str(), fullPath.c_str()) != 0) {
        error = lastError();
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    auto slash = fullPath.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : fullPath.substr(0, slash + 1);
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool FileUtils::removeFile(const std::string& fullPath) {
    return ::unlink(fullPath.c_str()) == 0;
}

bool FileUtils::createDirectories(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

void FileUtils::reset() {
    resourceRoot_.clear();
    searchPaths_.clear();
    writablePath_.clear();
}

}  // namespace engine
