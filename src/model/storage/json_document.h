#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

// Whole documents: parsing stored or bundled text, and writing a record back.
namespace model::json {

// The parsed text when it is one JSON text whose root has the wanted type
// (object or array); nothing otherwise, with the reason in `why` when given.
std::optional<rapidjson::Document> parse_exact(const std::string& text, rapidjson::Type root,
                                               std::string* why = nullptr);

// Nothing for an empty text (no document: the record takes its defaults);
// otherwise parse_exact's document, and an empty root of the wanted type
// when the text is not one, so that every member reads as 0, false or "".
std::optional<rapidjson::Document> parse(const std::string& text, rapidjson::Type root);

// A document of the writable directory, through its trusted store
// (platform/services/trusted_document.h): the document when it reads, else
// its previous generation when that reads (the damaged one set aside and
// logged), else nothing, and the record takes its defaults.
std::optional<rapidjson::Document> read_document(const std::string& name, bool scrambled,
                                                 rapidjson::Type root);

// A read-only document among the assets, as parse().
std::optional<rapidjson::Document> read_bundled_document(const std::string& name,
                                                         rapidjson::Type root);

// How a document's text is laid out: every value on its own line, or each
// array on one line (documents of many short lists, such as the recorded
// matches, stay a fraction of the size).
enum class text_layout { indented, arrays_on_one_line };

// The pretty-printed text of root (four-space indentation).
std::string to_pretty_text(const rapidjson::Value& root,
                           text_layout layout = text_layout::indented);

// Rewrites the whole document; a failed write leaves the old one in place.
void write_document(const std::string& name, const rapidjson::Value& root, bool scrambled,
                    text_layout layout = text_layout::indented);

}  // namespace model::json
