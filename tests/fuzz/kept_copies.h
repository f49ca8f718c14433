#pragma once

#include <filesystem>
#include <string>

namespace fuzzing {

// Removes the previous generations and the set-aside copies that earlier
// inputs left in `dir`, so that each input is read as if it came first and a
// finding replays the same way on its own.
inline void removeKeptCopies(const std::string& dir) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".prev") || name.find(".damaged-") != std::string::npos) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

}  // namespace fuzzing
