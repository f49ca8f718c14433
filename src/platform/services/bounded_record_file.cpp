#include "platform/services/bounded_record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

}  // namespace

BoundedRecordFile::BoundedRecordFile(std::string fullPath, std::size_t limit)
    : path_(std::move(fullPath)), limit_(limit) {}

BoundedRecordFile::~BoundedRecordFile() {
    close();
}

bool BoundedRecordFile::open(std::error_code& error) {
    if (fd_ >= 0) return true;
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = lastError();
        return false;
    }
    struct stat info {};
    size_ = ::fstat(fd_, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    return true;
}

void BoundedRecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool BoundedRecordFile::append(std::string_view record, std::error_code& error) {
    error.clear();
    // A file removed by someone else is started again.
    struct stat info {};
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || info.st_nlink == 0)) close();
    if (!open(error)) return false;
    if (size_ > 0 && size_ + record.size() > limit_) {
        // The file is closed only once it is the older one: what is written
        // from here on goes to a new file.
        if (std::rename(path_.c_str(), olderPath(path_).c_str()) == 0) {
            close();
            if (!open(error)) return false;
        }
    }
    const ssize_t written = ::write(fd_, record.data(), record.size());
    if (written == static_cast<ssize_t>(record.size())) {
        size_ += record.size();
        return true;
    }
    error = written < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
    if (written > 0) {
        // Best effort: a disk too full to append can still shrink a file.
        [[maybe_unused]] const int cut = ::ftruncate(fd_, static_cast<off_t>(size_));
    }
    return false;
}

}  // namespace engine
