/*
 * Turns stored or bundled text into RapidJSON documents with an expected root type, and turns
 * records back into text. Stored documents are read through FileOperation, with parse_exact as the
 * test that decides whether a text is usable, while bundled text takes the more lenient parse.
 * Writing lays out the whole tree first and hands over one finished string.
 */
#include "model/storage/json_document.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "model/storage/storage.h"
#include "platform/services/json_reading.h"

namespace model::json {

namespace {

const char* type_name(rapidjson::Type type) {
    switch (type) {
        case rapidjson::kObjectType:
            return "an object";
        case rapidjson::kArrayType:
            return "a list";
        default:
            return "a single value";
    }
}

}  // namespace

std::optional<rapidjson::Document> parse_exact(const std::string& text, rapidjson::Type root,
                                               std::string* why) {
    rapidjson::Document document;
    if (!engine::parseJson(text, document, why)) return std::nullopt;
    // Valid JSON can still be of the wrong kind: when a list is wanted, the text {} gives "it
    // holds an object, not a list".
    if (document.GetType() != root) {
        if (why)
            *why = std::string("it holds ") + type_name(document.GetType()) + ", not " +
                   type_name(root);
        return std::nullopt;
    }
    return document;
}

std::optional<rapidjson::Document> parse(const std::string& text, rapidjson::Type root) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<rapidjson::Document> document = parse_exact(text, root);
    // Only a non-empty text that failed gets replaced, so a caller can tell no document (nothing)
    // from a broken one (an empty root).
    if (!document) {
        document.emplace(root);
    }
    return document;
}

std::optional<rapidjson::Document> read_document(const std::string& name, bool scrambled,
                                                 rapidjson::Type root) {
    const std::string text =
        FileOperation::readTrustedFile(name, scrambled, [root](const std::string& plain) {
            // The reader asks for the problem with a text, so success maps to nothing and failure
            // to the reason parse_exact left in why.
            std::string why;
            return parse_exact(plain, root, &why) ? std::nullopt : std::optional<std::string>(why);
        });
    if (text.empty()) {
        return std::nullopt;
    }
    // The check above discards the document it parsed, so the accepted text is parsed again to
    // build the one returned.
    return parse_exact(text, root);
}

std::optional<rapidjson::Document> read_bundled_document(const std::string& name,
                                                         rapidjson::Type root) {
    return parse(FileOperation::readBundledFile(name), root);
}

std::string to_pretty_text(const rapidjson::Value& root, text_layout layout) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    if (layout == text_layout::arrays_on_one_line) {
        writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    }
    root.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

void write_document(const std::string& name, const rapidjson::Value& root, bool scrambled,
                    text_layout layout) {
    FileOperation::writeToFile(name, to_pretty_text(root, layout), scrambled);
}

}  // namespace model::json
