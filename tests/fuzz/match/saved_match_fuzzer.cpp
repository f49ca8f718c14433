/*
 * Restores a match after one of its saved documents has been replaced by arbitrary bytes. Each
 * input starts from a freshly saved sound match, then overwrites the document that
 * BG_FUZZED_DOCUMENT names at build time. What restore() returns must pass require_playable(), and
 * after being saved it must restore again as a plain resume without faults. The room list is
 * loaded once and shared by all inputs.
 */
#include <cmath>
#include <cstring>

#include "fuzz/model/fuzz_support.h"
#include "match/saved/saved_match_documents.h"

namespace {

using model_fuzzing::require;
using namespace saved_match;

constexpr int kFinishPoint = 5;

const std::vector<model::room_data>& rooms() {
    static const std::vector<model::room_data> list = [] {
        const char rooms_text[] = R"([{"id": 0, "multiplier": 1.0}, {"id": 1, "multiplier": 1.5}])";
        model_fuzzing::store_asset("rooms.json", reinterpret_cast<const std::uint8_t*>(rooms_text),
                                   std::strlen(rooms_text));
        return model::room_data::get_rooms();
    }();
    return list;
}

// The other two documents as a sound match in the middle of the user's move.
void store_sound_match() {
    // One checker leaves place 5 and one goes to place 24, so this layout differs from the
    // starting position that require_playable() demands of any plan but resume.
    board_layout layout = board_layout::starting_position();
    layout.places[5].pop_back();
    layout.places[24] = {0};
    save_board_layout(layout);
    dice_and_states values = dice_and_states::new_match({12, 2, "avatars/3.png", "Agent_7"});
    values.activeState = kStateUserMoving;
    values.dice = {4, 4};
    values.playableDice = {4, 4, 4, 4};
    // Agrees with the round saved below: a gammon counts 2, and cube exponent 0 multiplies it by
    // 1.
    values.overallScore1 = 2;
    save_dice_and_states(values);
    save_round_results({{USER_WON_GAMMON, 0, 1.5f}});
}

bool is_side_or_nobody(int side) {
    return side >= 0 && side <= kNobodyDoubled;
}

void require_playable(const restored_match& match) {
    require(match.values.position.is_sound());
    const dice_and_states& v = match.values;
    require(is_saved_state(v.activeState));
    // The steps of a turn belong to the states that play one.
    require(v.userSteps.empty() || v.activeState == kStateUserMoving ||
            v.activeState == kStateUserOpeningMove);
    require(v.rivalSteps.empty() || v.activeState == kStateRivalTurn ||
            v.activeState == kStateRivalOpeningMove);
    require(v.dice[0] >= 1 && v.dice[0] <= 6 && v.dice[1] >= 1 && v.dice[1] <= 6);
    require(v.doublingDiceFace >= 0 && v.doublingDiceFace <= kMaxCubeExponent);
    require(is_side_or_nobody(v.lastDoubledPlayer));
    require((v.doublingDiceFace == 0) == (v.lastDoubledPlayer == kNobodyDoubled));
    require(v.overallScore1 >= 0 && v.overallScore2 >= 0);
    // A score may reach the finish point only once the round is over: 5:3 passes in
    // kStateRoundOver and aborts in any other state.
    require(v.activeState == kStateRoundOver ||
            (v.overallScore1 < kFinishPoint && v.overallScore2 < kFinishPoint));
    require(!v.rivalProfile.name.empty());
    for (const model::round_result& round : match.rounds) {
        require(round.state >= USER_WON_BACKGAMMON && round.state <= RIVAL_WON_SINGLE);
        require(round.doubling_factor >= 0 && round.doubling_factor <= kMaxCubeExponent);
        require(std::isfinite(round.room_factor) && round.room_factor > 0.0f);
    }
    if (match.plan == resume_plan::new_match) {
        require(v.overallScore1 == 0 && v.overallScore2 == 0 && match.rounds.empty());
    }
    if (match.plan != resume_plan::resume) {
        require(v.activeState == kStateRoundStart &&
                match.values.position == board_layout::starting_position());
    }
}

}  // namespace

// What restoring hands the match scene is always a playable match, and
// written back it reads as sound.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string document = BG_FUZZED_DOCUMENT;
    const bool scrambled = document == kBoardLayoutDocument;
    // On the first input this call reaches workspace() through store_asset(), so the temporary
    // folder is set up before store_sound_match() saves anything.
    rooms();
    store_sound_match();
    // Must come after store_sound_match(), which would otherwise overwrite the input. store()
    // flushes queued saves and removes kept copies before it writes, so no earlier sound version
    // stays beside the input.
    model_fuzzing::store(document, data, size, scrambled);

    const restored_match match = restore(kFinishPoint, rooms(), 0);
    require_playable(match);

    save_board_layout(match.values.position);
    save_dice_and_states(match.values);
    save_round_results(match.rounds);
    require(read_board_layout() == match.values.position);
    require(read_dice_and_states().has_value());
    const auto rounds = read_round_results();
    require(rounds.has_value() && rounds->size() == match.rounds.size());
    // Even a match that the first restore had to begin anew must now come back as resume, since
    // its documents have just been written whole.
    const restored_match again = restore(kFinishPoint, rooms(), 0);
    require(again.plan == resume_plan::resume && again.faults.empty());
    return 0;
}
