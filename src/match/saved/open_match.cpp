#include "match/saved/open_match.h"

#include <rapidjson/document.h>

#include "match/saved/saved_match_documents.h"
#include "model/storage/storage.h"
#include "platform/services/json_reading.h"
#include "platform/services/log.h"

namespace saved_match {

namespace {

constexpr char kFlagDocument[] = "saved_game_data.json";

// What the documents hold when nothing of a match has happened yet.
bool is_match_never_begun(const dice_and_states& values,
                          const std::vector<model::round_result>& rounds) {
    return values.activeState == kStateRoundStart && values.overallScore1 == 0 &&
           values.overallScore2 == 0 && rounds.empty();
}

}  // namespace

bool is_match_open() {
    // A damaged flag is set aside and its previous version read in its
    // place; with neither, no flag at all is no open match, as for a new
    // install, and a flag that cannot be read leaves it to the match
    // documents.
    const bool flagPresent = !FileOperation::readFromFile(kFlagDocument, true).empty();
    const std::string text =
        FileOperation::readTrustedFile(kFlagDocument, true, &engine::jsonObjectProblem);
    if (text.empty() && !flagPresent) {
        return false;
    }
    rapidjson::Document flag;
    if (engine::parseJson(text, flag) && flag.IsObject()) {
        const auto active = flag.FindMember("active");
        if (active != flag.MemberEnd() && active->value.IsBool()) {
            return active->value.GetBool();
        }
    }
    const auto values = read_dice_and_states();
    const auto layout = read_board_layout();
    const auto rounds = read_round_results();
    const bool inProgress = values && layout && rounds && !is_match_never_begun(*values, *rounds);
    engine::log(inProgress ? "saved match: the flag cannot be read; the match in progress is "
                             "resumed"
                           : "saved match: the flag cannot be read and no match in progress "
                             "reads soundly; none is open");
    return inProgress;
}

}  // namespace saved_match
