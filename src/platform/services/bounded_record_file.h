#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// A file of records (log lines, analytics events) that is only ever
// appended to and never grows past a fixed size: when the next record
// would take it past the limit, it becomes "<file>.1" (replacing the older
// one) and a new file starts. Each record goes out in one write to a file
// opened for appending, taken back when the disk cuts it short, and the
// switch is one rename, so a process killed at any instant leaves whole
// records in both files.
class BoundedRecordFile {
  public:
    BoundedRecordFile(std::string fullPath, std::size_t limit);
    ~BoundedRecordFile();
    BoundedRecordFile(const BoundedRecordFile&) = delete;
    BoundedRecordFile& operator=(const BoundedRecordFile&) = delete;

    // Appends one whole record; false (with the reason) when it could not.
    bool append(std::string_view record, std::error_code& error);
    // Opens the file now (it is opened on the first record otherwise).
    bool open(std::error_code& error);

    const std::string& path() const { return path_; }
    static std::string olderPath(const std::string& fullPath) { return fullPath + ".1"; }

  private:
    void close();

    std::string path_;
    std::size_t limit_;
    int fd_ = -1;
    std::size_t size_ = 0;
};

}  // namespace engine
