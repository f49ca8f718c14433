#pragma once

#include <rapidjson/document.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace killtest {

// A document of the writable directory as the game stores it.
struct StoredDocument {
    const char* name;
    bool scrambled;
    rapidjson::Type root;
};

extern const std::array<StoredDocument, 12> kStoredDocuments;

// The document's stored description, or nothing for a name the game does
// not keep.
const StoredDocument* storedDocument(const std::string& name);

// The plain text of stored bytes, unscrambled where the document is.
std::string plainText(const StoredDocument& document, const std::string& bytes);

// The parsed text when it is JSON with the document's root type; nothing
// otherwise.
std::optional<rapidjson::Document> parseExact(const StoredDocument& document,
                                              const std::string& plain);

struct DocumentCheck {
    int documentsChecked = 0;
    std::vector<std::string> faults;
};

// Every document of the writable directory read back through the game's
// storage: each one present parses, the saved position has 28 places with
// 15 checkers of each side, and a journal of pending saves is whole.
DocumentCheck checkStoredDocuments();

// Files a save left behind beside the documents (temporary files).
int strayFiles(const std::string& dir);

}  // namespace killtest
