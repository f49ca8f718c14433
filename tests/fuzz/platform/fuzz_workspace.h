#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/kept_copies.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "support/temp_dir.h"

namespace platform_fuzzing {

// Puts the input in place as the document `name` of the writable directory,
// one temporary folder for the whole run.
inline void storeDocument(const std::string& name, const std::uint8_t* data, std::size_t size) {
    static const testing_support::TempWritableDir dir;
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    // The last input's saves land first, so that this input is what is read,
    // and as if it came first.
    engine::flushDocumentSaves();
    fuzzing::removeKeptCopies(dir.path());
    engine::FileUtils::writeFileAtomically(
        dir.path() + name, std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace platform_fuzzing
