/*
 * Moves documents between tests and the game's own storage, so both go through the same
 * FileOperation calls. A document has to be read with the same Stored value it was written with.
 */
#include "support/documents.h"

#include <gtest/gtest.h>

#include "model/storage/storage.h"

namespace testing_support {

std::string storedText(const std::string& name, Stored how) {
    return FileOperation::readFromFile(name, how == Stored::Scrambled);
}

rapidjson::Document storedJson(const std::string& name, Stored how) {
    const std::string text = storedText(name, how);
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (text.empty() || document.HasParseError()) {
        ADD_FAILURE() << "\"" << name << "\" is " << (text.empty() ? "missing" : "not JSON")
                      << (how == Stored::Scrambled ? " (read unscrambled)" : "");
        // Member lookups in rapidjson need an object, so the caller can go on after the recorded
        // failure.
        document.SetObject();
    }
    return document;
}

void store(const std::string& name, const std::string& text, Stored how) {
    FileOperation::writeToFile(name, text, how == Stored::Scrambled);
}

}  // namespace testing_support
