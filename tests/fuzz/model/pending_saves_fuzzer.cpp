#include <filesystem>
#include <map>
#include <string>

#include "fuzz_support.h"
#include "model/storage/document_batch.h"

// Any bytes as the journal a killed batch of saves left behind: the start
// applies it in full when it is whole, leaves the documents as they are
// when it is not, and empties it either way.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace model_fuzzing;
    const std::string dir = workspace().path();
    engine::flushDocumentSaves();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    const std::string text = as_text(data, size);
    engine::FileUtils::writeFileAtomically(dir + storage::kPendingSavesDocument, text);
    storage::finish_pending_saves();
    engine::flushDocumentSaves();
    require(engine::FileUtils::readWholeFile(dir + storage::kPendingSavesDocument).empty());
    if (const auto saves = storage::parse_pending_saves(text)) {
        std::map<std::string, std::string> last;
        for (const storage::pending_save& save : *saves) last[save.file] = save.bytes;
        for (const auto& [file, bytes] : last) {
            // A name too long for the file system cannot be saved at all.
            if (file.size() < 200) require(engine::FileUtils::readWholeFile(dir + file) == bytes);
        }
    }
    return 0;
}
