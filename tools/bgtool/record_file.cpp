/*
 * Finds a match record in JSON text by trying the text as given and then its encryptDecrypt form,
 * each first as an object and then as an array.
 */
#include "record_file.h"

#include "model/match_record_json.h"
#include "model/storage/json_document.h"
#include "model/storage/storage.h"

namespace bgtool {

std::optional<model::match_record::record> readRecord(const std::string& text, std::size_t index) {
    for (const std::string& candidate : {text, rwfile::encryptDecrypt(text)}) {
        for (const rapidjson::Type root : {rapidjson::kObjectType, rapidjson::kArrayType}) {
            const auto document = model::json::parse_exact(candidate, root);
            if (!document) continue;
            // The first parse that succeeds decides the answer; a lone record is taken whatever
            // the index.
            if (root == rapidjson::kObjectType) return model::match_record::from_json(*document);
            const std::size_t count = document->Size();
            if (count == 0 || index > count) return std::nullopt;
            // With three records, index 0 gives element 2 and index 1 gives element 0.
            const std::size_t chosen = index == 0 ? count - 1 : index - 1;
            return model::match_record::from_json((*document)[static_cast<unsigned>(chosen)]);
        }
    }
    return std::nullopt;
}

}  // namespace bgtool
