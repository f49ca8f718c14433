/*
 * Keeps the match in progress in one document and the finished matches in another. Saving replaces
 * the open record as a whole, while filing appends a match to the finished list, trims that list
 * and empties the open document.
 */
#include "model/match_record_documents.h"

#include <rapidjson/document.h>

#include "model/match_record_json.h"
#include "model/storage/document_batch.h"
#include "model/storage/json_document.h"

namespace model::match_record {

namespace {

// An empty object is no record: the document of a closed match.
void close_open_record() {
    json::write_document(kOpenDocument, rapidjson::Value(rapidjson::kObjectType), true);
}

}  // namespace

std::optional<record> read_open_record() {
    const auto document = json::read_document(kOpenDocument, true, rapidjson::kObjectType);
    if (!document) return std::nullopt;
    return from_json(*document);
}

void save_open_record(const record& match) {
    rapidjson::Document document;
    // The JSON values live in the document's allocator, so the document must stay alive until the
    // write is done.
    rapidjson::Value root = to_json(match, document.GetAllocator());
    json::write_document(kOpenDocument, root, true, json::text_layout::arrays_on_one_line);
}

std::vector<record> read_finished_records() {
    std::vector<record> matches;
    const auto document = json::read_document(kFinishedDocument, true, rapidjson::kArrayType);
    if (!document) return matches;
    for (const rapidjson::Value& entry : document->GetArray()) {
        // An entry that yields no record is skipped alone, leaving the others readable.
        if (auto match = from_json(entry)) matches.push_back(std::move(*match));
    }
    return matches;
}

void file_finished_record(const record& match) {
    std::vector<record> matches = read_finished_records();
    matches.push_back(match);
    // New matches go to the end, so the oldest are cut from the front: one record over
    // kFinishedKept drops index 0. The comparison comes first because the unsigned subtraction
    // would wrap on a shorter list.
    const std::size_t dropped = matches.size() > kFinishedKept ? matches.size() - kFinishedKept : 0;
    rapidjson::Document document(rapidjson::kArrayType);
    for (std::size_t i = dropped; i < matches.size(); ++i) {
        document.PushBack(to_json(matches[i], document.GetAllocator()), document.GetAllocator());
    }
    // A named local, so it lives until the function returns and spans both writes.
    const storage::document_batch together;
    json::write_document(kFinishedDocument, document, true, json::text_layout::arrays_on_one_line);
    close_open_record();
}

}  // namespace model::match_record
