#pragma once

#include <string>

namespace app {

// One game per data folder: an exclusive lock on "backgammon.lock" in the
// folder, held for the life of the process. The kernel lets go of it when
// the process ends however it ends, so a game that was killed never leaves
// the folder locked.
class DataFolderLock {
  public:
    enum class Outcome {
        Held,
        // Another running game holds the folder.
        Taken,
        // No lock file can be opened (a read-only folder without one): the
        // game runs unlocked, as nothing it does can be stored there anyway.
        Unavailable,
    };

    explicit DataFolderLock(const std::string& dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return outcome_; }

    static constexpr const char* kFileName = "backgammon.lock";

  private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};

}  // namespace app
