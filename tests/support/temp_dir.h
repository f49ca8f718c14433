#pragma once

#include <filesystem>
#include <string>

#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/user_default.h"

namespace testing_support {

// A fresh folder for one test, set as the writable directory while it lives
// and removed afterwards, with the document saves made meanwhile written
// before it goes.
class TempWritableDir {
  public:
    TempWritableDir() {
        engine::flushDocumentSaves();
        std::string pattern = (std::filesystem::temp_directory_path() / "bg-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string{};
        engine::FileUtils::getInstance().setWritablePath(path_);
        engine::UserDefault::getInstance().reload();
    }
    ~TempWritableDir() {
        engine::flushDocumentSaves();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        engine::UserDefault::getInstance().reload();
    }
    TempWritableDir(const TempWritableDir&) = delete;
    TempWritableDir& operator=(const TempWritableDir&) = delete;

    // The folder with a trailing separator, as the engine reports it (also
    // while a later folder is the writable one).
    std::string path() const { return path_ + '/'; }

  private:
    std::string path_;
};

}  // namespace testing_support
