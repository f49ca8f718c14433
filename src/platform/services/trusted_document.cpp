#include "platform/services/trusted_document.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/services/document_saving.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace engine {

namespace {

std::string baseName(const std::string& fullPath) {
    const auto slash = fullPath.find_last_of('/');
    return slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
}

// Keeps the damaged bytes under their own name: a hard link where the file
// system has links, else a copy.
bool setAside(const std::string& fullPath, const std::string& bytes, const std::string& aside) {
    if (::link(fullPath.c_str(), aside.c_str()) == 0) return true;
    return FileUtils::writeFileAtomically(aside, bytes);
}

// Damaged documents that could not be moved out of the way (a read-only
// folder), by path, with their bytes: reading them again gives the same
// answer without another copy, log line or notice.
struct StuckDocuments {
    std::mutex mutex;
    std::map<std::string, std::string> bytes;
};

StuckDocuments& stuck() {
    static StuckDocuments documents;
    return documents;
}

bool knownStuck(const std::string& fullPath, const std::string& bytes) {
    auto& documents = stuck();
    std::lock_guard<std::mutex> lock(documents.mutex);
    const auto found = documents.bytes.find(fullPath);
    return found != documents.bytes.end() && found->second == bytes;
}

void noteStuck(const std::string& fullPath, const std::string& bytes) {
    auto& documents = stuck();
    std::lock_guard<std::mutex> lock(documents.mutex);
    documents.bytes[fullPath] = bytes;
}

std::optional<std::string> soundPrevious(const std::string& fullPath,
                                         const DocumentProblem& problem) {
    std::string previous = FileUtils::readWholeFile(previousGenerationPath(fullPath));
    if (previous.empty() || problem(previous)) return std::nullopt;
    return previous;
}

}  // namespace

std::string setAsidePath(const std::string& fullPath) {
    for (int n = 1;; ++n) {
        std::string candidate = fullPath + ".damaged-" + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
            return candidate;
        }
    }
}

std::optional<std::string> readTrustedDocument(const std::string& fullPath,
                                               const DocumentProblem& problem) {
    if (std::optional<std::string> queued = queuedDocument(fullPath)) return queued;
    std::error_code error;
    if (!std::filesystem::exists(fullPath, error)) return std::nullopt;
    const bool isFile = std::filesystem::is_regular_file(fullPath, error);
    const std::string bytes = FileUtils::readWholeFile(fullPath);
    std::optional<std::string> why;
    if (!isFile) {
        why = "it is no file";
    } else if (bytes.empty()) {
        why = "the file is empty";
    } else {
        why = problem(bytes);
    }
    if (!why) return bytes;
    if (knownStuck(fullPath, bytes)) return soundPrevious(fullPath, problem);

    // What is no file (a folder in its place) cannot be moved aside.
    const std::string aside = setAsidePath(fullPath);
    const bool kept = isFile && setAside(fullPath, bytes, aside);
    const std::optional<std::string> previous = soundPrevious(fullPath, problem);
    // The previous generation replaces the damaged document at once, by an
    // atomic replace that keeps no generation of the damaged bytes, so a
    // kill from here on finds it in place; without one the damaged document
    // leaves its place, and the record starts afresh.
    bool moved = false;
    if (kept) {
        moved = previous ? saveDocument(fullPath, *previous, KeepPrevious::No)
                         : FileUtils::removeFile(fullPath);
    }
    if (!moved) noteStuck(fullPath, bytes);
    log("%s could not be read (%s); %s; %s", baseName(fullPath).c_str(), why->c_str(),
        kept ? ("set aside as " + baseName(aside)).c_str() : "it could not be set aside",
        previous ? "its previous version is read in its place" : "its defaults are taken");
    noteUnreadableDocument();
    return previous;
}

}  // namespace engine
