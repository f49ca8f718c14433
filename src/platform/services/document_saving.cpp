#include "platform/services/document_saving.h"

#include <mutex>
#include <set>

#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace engine {

namespace {

struct FailingDocuments {
    std::mutex mutex;
    std::set<std::string> paths;
};

FailingDocuments& failing() {
    static FailingDocuments documents;
    return documents;
}

}  // namespace

bool saveDocument(const std::string& fullPath, std::string_view data) {
    std::error_code error;
    const bool saved = FileUtils::writeFileAtomically(fullPath, data, error);
    noteDocumentWrite(fullPath, error);
    return saved;
}

void noteDocumentWrite(const std::string& fullPath, const std::error_code& error) {
    auto& documents = failing();
    std::lock_guard<std::mutex> lock(documents.mutex);
    if (!error) {
        if (documents.paths.erase(fullPath) > 0) log("saved %s again", fullPath.c_str());
        return;
    }
    if (documents.paths.insert(fullPath).second) {
        log("could not save %s: %s", fullPath.c_str(), error.message().c_str());
    }
}

void resetDocumentWriteFailures() {
    auto& documents = failing();
    std::lock_guard<std::mutex> lock(documents.mutex);
    documents.paths.clear();
}

}  // namespace engine
