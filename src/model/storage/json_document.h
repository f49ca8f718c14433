#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

// Whole documents: parsing stored or bundled text, and writing a record back.
namespace model::json {

// Nothing for an empty text (no document: the record takes its defaults);
// otherwise the parsed text when it is JSON whose root has the wanted type
// (object or array), and an empty root of that type when it is not JSON or
// has another root, so that every member of a damaged document reads as 0,
// false or "". Parsing is iterative, so deeply nested input cannot exhaust
// the stack.
std::optional<rapidjson::Document> parse(const std::string& text, rapidjson::Type root);

// A document of the writable directory, as parse().
std::optional<rapidjson::Document> read_document(const std::string& name, bool scrambled,
                                                 rapidjson::Type root);

// A read-only document among the assets, as parse().
std::optional<rapidjson::Document> read_bundled_document(const std::string& name,
                                                         rapidjson::Type root);

// The pretty-printed text of root (four-space indentation).
std::string to_pretty_text(const rapidjson::Value& root);

// Rewrites the whole document; a failed write leaves the old one in place.
void write_document(const std::string& name, const rapidjson::Value& root, bool scrambled);

}  // namespace model::json
