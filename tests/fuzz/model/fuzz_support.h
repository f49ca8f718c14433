#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/kept_copies.h"
#include "model/convert.h"
#include "model/storage/storage.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "support/temp_dir.h"

namespace model_fuzzing {

// The moment every run takes as now, so that a crash replays the same way.
inline constexpr std::uint32_t kNow = 1'700'000'000;

// One temporary folder for the whole run: the writable directory and the
// only asset search path.
inline const testing_support::TempWritableDir& workspace() {
    static const testing_support::TempWritableDir dir;
    static const bool prepared = [] {
        engine::Log::setQuiet(true);
        engine::FileUtils::getInstance().setSearchPaths({dir.path()});
        convert::set_clock([] { return kNow; });
        return true;
    }();
    (void)prepared;
    return dir;
}

inline std::string as_text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Puts the input in place as a stored document, scrambled as the record
// expects it, with no earlier version of it kept.
inline void store(const std::string& name, const std::uint8_t* data, std::size_t size,
                  bool scrambled) {
    const std::string path = workspace().path() + name;
    engine::flushDocumentSaves();
    fuzzing::removeKeptCopies(workspace().path());
    if (scrambled) {
        rwfile::writeFileEncrypt(path, as_text(data, size));
    } else {
        rwfile::writeFile(path, as_text(data, size));
    }
}

// Puts the input in place as a bundled configuration document.
inline void store_asset(const std::string& name, const std::uint8_t* data, std::size_t size) {
    engine::FileUtils::writeFileAtomically(workspace().path() + name, as_text(data, size));
}

// A broken property is a finding, just like a crash.
inline void require(bool property) {
    if (!property) {
        std::abort();
    }
}

}  // namespace model_fuzzing
