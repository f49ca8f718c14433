/*
 * Moves whole documents between text and RapidJSON trees. Reading fetches the text from the
 * writable directory or the bundled assets and passes it to parse(), which tells an absent
 * document from a damaged one. Writing prints the tree and hands the text to FileOperation, which
 * scrambles it if asked and may hold it in an open batch instead of saving it.
 */
#include "model/storage/json_document.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "model/storage/storage.h"

namespace model::json {

std::optional<rapidjson::Document> parse(const std::string& text, rapidjson::Type root) {
    if (text.empty()) {
        return std::nullopt;
    }
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    // Valid JSON with the wrong root is replaced too: the text [1] read with an object root comes
    // back as {}, so callers can rely on the root type without checking it.
    if (document.HasParseError() || document.GetType() != root) {
        // A damaged document is not taken for a missing one: its members read
        // as 0, false or "" rather than as the first-run defaults.
        if (root == rapidjson::kArrayType) {
            document.SetArray();
        } else {
            document.SetObject();
        }
    }
    return document;
}

std::optional<rapidjson::Document> read_document(const std::string& name, bool scrambled,
                                                 rapidjson::Type root) {
    return parse(FileOperation::readFromFile(name, scrambled), root);
}

std::optional<rapidjson::Document> read_bundled_document(const std::string& name,
                                                         rapidjson::Type root) {
    return parse(FileOperation::readBundledFile(name), root);
}

std::string to_pretty_text(const rapidjson::Value& root) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    root.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

void write_document(const std::string& name, const rapidjson::Value& root, bool scrambled) {
    FileOperation::writeToFile(name, to_pretty_text(root), scrambled);
}

}  // namespace model::json
