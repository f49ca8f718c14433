#include "platform/services/document_saving.h"

#include <mutex>
#include <set>
#include <utility>

#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace engine {

namespace {

struct DocumentState {
    std::mutex mutex;
    std::set<std::string> failingPaths;
    // Whether the latest write of any document failed: a folder that became
    // writable again works from its first save on.
    bool lastWriteFailed = false;
    int unreadable = 0;
    std::function<void()> listener;
};

DocumentState& state() {
    static DocumentState documents;
    return documents;
}

}  // namespace

std::string previousGenerationPath(const std::string& fullPath) {
    return fullPath + ".prev";
}

bool saveDocument(const std::string& fullPath, std::string_view data, KeepPrevious keep) {
    std::error_code error;
    const bool saved = FileUtils::writeFileAtomically(
        fullPath, data, error,
        keep == KeepPrevious::Yes ? previousGenerationPath(fullPath) : std::string());
    noteDocumentWrite(fullPath, error);
    return saved;
}

void noteDocumentWrite(const std::string& fullPath, const std::error_code& error) {
    auto& documents = state();
    std::lock_guard<std::mutex> lock(documents.mutex);
    documents.lastWriteFailed = static_cast<bool>(error);
    if (!error) {
        if (documents.failingPaths.erase(fullPath) > 0) log("saved %s again", fullPath.c_str());
        return;
    }
    if (documents.failingPaths.insert(fullPath).second) {
        log("could not save %s: %s", fullPath.c_str(), error.message().c_str());
    }
}

DocumentTrouble documentTrouble() {
    auto& documents = state();
    std::lock_guard<std::mutex> lock(documents.mutex);
    return {documents.unreadable, documents.lastWriteFailed};
}

void noteUnreadableDocument() {
    {
        auto& documents = state();
        std::lock_guard<std::mutex> lock(documents.mutex);
        ++documents.unreadable;
    }
    tellDocumentActivity();
}

void setDocumentActivityListener(std::function<void()> listener) {
    auto& documents = state();
    std::lock_guard<std::mutex> lock(documents.mutex);
    documents.listener = std::move(listener);
}

void tellDocumentActivity() {
    std::function<void()> listener;
    {
        auto& documents = state();
        std::lock_guard<std::mutex> lock(documents.mutex);
        listener = documents.listener;
    }
    if (listener) listener();
}

void resetDocumentWriteFailures() {
    auto& documents = state();
    std::lock_guard<std::mutex> lock(documents.mutex);
    documents.failingPaths.clear();
    documents.lastWriteFailed = false;
    documents.unreadable = 0;
}

}  // namespace engine
