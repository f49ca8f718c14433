/*
 * Takes an exclusive flock on a file in the data folder without waiting for it, and keeps the
 * descriptor open, since closing it gives the lock up.
 */
#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace app {

DataFolderLock::DataFolderLock(const std::string& dir) {
    const std::string path = dir + (!dir.empty() && dir.back() == '/' ? "" : "/") + kFileName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock is taken through a descriptor opened for reading just as well.
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    int locked = 0;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        outcome_ = Outcome::Held;
        return;
    }
    // errno has to be read before close, which may overwrite it.
    outcome_ = errno == EWOULDBLOCK ? Outcome::Taken : Outcome::Unavailable;
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
