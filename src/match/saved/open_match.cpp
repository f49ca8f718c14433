#include "match/saved/open_match.h"

#include <rapidjson/document.h>

#include <optional>

#include "match/saved/saved_match_documents.h"
#include "model/storage/storage.h"
#include "platform/services/json_reading.h"
#include "platform/services/log.h"

namespace saved_match {

namespace {

constexpr char kFlagDocument[] = "saved_game_data.json";

// The flag's value when the text is the flag: an object whose "active" is a
// JSON boolean.
std::optional<bool> flag_value(const std::string& text) {
    rapidjson::Document flag;
    if (!engine::parseJson(text, flag) || !flag.IsObject()) {
        return std::nullopt;
    }
    const auto active = flag.FindMember("active");
    if (active == flag.MemberEnd() || !active->value.IsBool()) {
        return std::nullopt;
    }
    return active->value.GetBool();
}

// What the documents hold when nothing of a match has happened yet.
bool is_match_never_begun(const dice_and_states& values,
                          const std::vector<model::round_result>& rounds) {
    return values.activeState == kStateRoundStart && values.overallScore1 == 0 &&
           values.overallScore2 == 0 && rounds.empty();
}

bool holds_match_in_progress() {
    const auto values = read_dice_and_states();
    const auto layout = read_board_layout();
    const auto rounds = read_round_results();
    return values && layout && rounds && !is_match_never_begun(*values, *rounds);
}

}  // namespace

bool is_match_open() {
    if (const auto active = flag_value(FileOperation::readFromFile(kFlagDocument, true))) {
        return *active;
    }
    // The flag is missing or does not read. Its trusted store sets a damaged
    // one aside and offers the version before it; but that version is the
    // flag from before the match began, so a match in progress that the
    // documents hold soundly decides first.
    const std::string previous = FileOperation::readTrustedFile(
        kFlagDocument, true, [](const std::string& text) -> std::optional<std::string> {
            if (flag_value(text)) return std::nullopt;
            return std::string("not a saved-match flag");
        });
    if (holds_match_in_progress()) {
        engine::log("saved match: the flag cannot be read; the match in progress is resumed");
        return true;
    }
    return flag_value(previous).value_or(false);
}

}  // namespace saved_match
