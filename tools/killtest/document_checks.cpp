/*
 * Reads the stored documents back and gathers what is wrong with them as text instead of stopping
 * at the first bad one. The table of names, scrambling and root types drives both the lookup by
 * name and the full check, which parses each text, looks closer at the board layout and then tests
 * the journal of pending saves.
 */
#include "document_checks.h"

#include <filesystem>

#include "model/storage/document_batch.h"
#include "model/storage/storage.h"
#include "platform/services/json_reading.h"

namespace killtest {

namespace {

constexpr std::size_t kPlaces = 28;
constexpr int kCheckersPerSide = 15;

// Places of the saved position with their owners: 15 of each side.
std::optional<std::string> layoutFault(const rapidjson::Document& layout) {
    // Size() needs an array, which holds here because parseExact has already matched the root
    // type.
    if (layout.Size() != kPlaces) {
        return "sg_board_layout.json has " + std::to_string(layout.Size()) + " places";
    }
    int sides[2] = {0, 0};
    for (const rapidjson::Value& place : layout.GetArray()) {
        if (!place.IsArray())
            return std::string("sg_board_layout.json has a place that is no list");
        for (const rapidjson::Value& owner : place.GetArray()) {
            // The range test must come before the count below, since the value becomes an index
            // into the two sides.
            if (!owner.IsInt() || owner.GetInt() < 0 || owner.GetInt() > 1) {
                return std::string("sg_board_layout.json has a checker of no side");
            }
            ++sides[owner.GetInt()];
        }
    }
    if (sides[0] != kCheckersPerSide || sides[1] != kCheckersPerSide) {
        return "sg_board_layout.json holds " + std::to_string(sides[0]) + " and " +
               std::to_string(sides[1]) + " checkers";
    }
    return std::nullopt;
}

}  // namespace

const std::array<StoredDocument, 12> kStoredDocuments = {{
    {"user_info.json", true, rapidjson::kObjectType},
    {"game_data.json", true, rapidjson::kObjectType},
    {"pref_data.json", true, rapidjson::kObjectType},
    {"stat_data.json", true, rapidjson::kObjectType},
    {"user_assets.json", true, rapidjson::kObjectType},
    {"market_objects.json", true, rapidjson::kObjectType},
    {"daily_reward.json", true, rapidjson::kObjectType},
    {"weekly_rewards.json", true, rapidjson::kArrayType},
    {"saved_game_data.json", true, rapidjson::kObjectType},
    {"sg_board_layout.json", true, rapidjson::kArrayType},
    {"sg_dice_states.json", false, rapidjson::kObjectType},
    {"sg_round_results.json", false, rapidjson::kObjectType},
}};

// The pointer refers to an entry of the static table, so the caller must not free it.
const StoredDocument* storedDocument(const std::string& name) {
    for (const StoredDocument& document : kStoredDocuments) {
        if (name == document.name) return &document;
    }
    return nullptr;
}

std::string plainText(const StoredDocument& document, const std::string& bytes) {
    return document.scrambled ? rwfile::encryptDecrypt(bytes) : bytes;
}

std::optional<rapidjson::Document> parseExact(const StoredDocument& document,
                                              const std::string& plain) {
    rapidjson::Document parsed;
    // Valid JSON is not enough: a text of [] for user_info.json parses but is refused, because
    // that document needs an object at its root.
    if (!engine::parseJson(plain, parsed) || parsed.GetType() != document.root) return std::nullopt;
    return parsed;
}

DocumentCheck checkStoredDocuments() {
    DocumentCheck check;
    for (const StoredDocument& document : kStoredDocuments) {
        const std::string plain = FileOperation::readFromFile(document.name, document.scrambled);
        // An empty text is skipped: it is neither counted nor reported as a fault.
        if (plain.empty()) continue;
        // Counted before parsing, so the total includes documents that turn out faulty.
        ++check.documentsChecked;
        const auto parsed = parseExact(document, plain);
        if (!parsed) {
            check.faults.push_back(std::string(document.name) + " does not parse");
            continue;
        }
        // The name is a plain char pointer, so it is wrapped in a string to compare the text and
        // not the address.
        if (std::string(document.name) == "sg_board_layout.json") {
            if (auto fault = layoutFault(*parsed)) check.faults.push_back(*fault);
        }
    }
    // The journal of a batch is replaced whole like any document: empty, or
    // every pending save.
    const std::string journal = FileOperation::readFromFile(storage::kPendingSavesDocument, false);
    // An empty journal is a valid state with nothing pending, and it does not add to the count.
    if (!journal.empty()) {
        ++check.documentsChecked;
        if (!storage::parse_pending_saves(journal)) {
            check.faults.push_back(std::string(storage::kPendingSavesDocument) +
                                   " is no whole journal");
        }
    }
    return check;
}

int strayFiles(const std::string& dir) {
    int stray = 0;
    // With the error code, a folder that cannot be opened gives an empty listing and a result of 0
    // instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        // Matches .tmp anywhere in the name, so both a.tmp and a.tmp1 count; subfolders are not
        // entered.
        if (entry.path().filename().string().find(".tmp") != std::string::npos) ++stray;
    }
    return stray;
}

}  // namespace killtest
