/*
 * Writes a match into three JSON documents (board layout, dice and states, round results) and puts
 * it together again from them. Each member is checked as it is read, and its faults are sorted by
 * what they put at risk. The plain readers give nothing as soon as a document has any fault, while
 * restore uses the same checks to choose between resuming, restarting the round and a new match,
 * and hands the faults back with the result. Saving and reading share the keys and the table of
 * integer members, so a counter added to that table is both written and read.
 */
#include "match/saved/saved_match_documents.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "model/storage/json_document.h"
#include "model/storage/json_fields.h"
#include "model/storage/storage.h"
#include "table/board_state.h"
#include "table/owner_id.h"

namespace saved_match {

namespace {

constexpr char kRoundResultsKey[] = "round_results";
constexpr char kRivalKey[] = "ugi";
constexpr char kPlayableDiceKey[] = "playableDice";
constexpr char kUserStepsKey[] = "userSteps";
constexpr char kRivalStepsKey[] = "rivalSteps";
// Four steps of a double, each with the hit it may have made.
constexpr std::size_t kMostUserSteps = 8;
constexpr std::size_t kMostRivalSteps = 4;
// Stands where a step's die would be when the row records a hit. It is outside 1 to 6, so it
// cannot be mistaken for a die, and is_fresh_roll leaves such rows out of its count.
constexpr int kHitRecordDie = -1;
// A row of a list of lists (a place's owners, a step) is built as a member
// of a scratch object first, the way every list of the documents is written,
// then moved into the list.
constexpr char kScratchListKey[] = "list";
constexpr int kHighestLevel = 200;
constexpr int kHighestBadge = 4;
// Two rerolls per round are allowed.
constexpr int kMostRerolls = 2;
// A double is played as four dice, so no roll leaves more than this to play.
constexpr std::size_t kMostPlayableDice = 4;

bool is_die(int value) {
    return value >= 1 && value <= 6;
}

// ---- board layout ----

std::optional<board_layout> layout_from(const rapidjson::Value& root) {
    if (!root.IsArray() || root.Size() != kPlaceCount) {
        return std::nullopt;
    }
    board_layout layout;
    for (int place = 0; place < kPlaceCount; ++place) {
        const rapidjson::Value& stack = root[static_cast<rapidjson::SizeType>(place)];
        // One stack can hold at most the checkers of both sides. This limit looks at each stack
        // alone; whether the position as a whole is right is asked of is_sound() in
        // read_board_layout.
        if (!stack.IsArray() || stack.Size() > 2 * kCheckersPerSide) {
            return std::nullopt;
        }
        for (const rapidjson::Value& owner : stack.GetArray()) {
            if (!owner.IsInt() || !is_side(owner.GetInt())) {
                return std::nullopt;
            }
            layout.places[static_cast<std::size_t>(place)].push_back(owner.GetInt());
        }
    }
    return layout;
}

// ---- dice and states ----

// What a fault of a member puts at risk.
enum class stake {
    // The match score: without it the match cannot go on.
    match,
    // The round in progress: it can be played again from its start.
    round,
    // Figures the round table only shows: they read as 0.
    shown,
};

// One row serves both reading and saving: the key, the field it fills through a pointer to member,
// the list its fault goes to, and the lowest and highest value accepted, both included.
struct int_member {
    const char* key;
    int dice_and_states::*member;
    stake at_risk;
    int low;
    int high;
};

// For counters without a natural top: with a low bound of 0, just negative values and those that
// are no 32-bit integer are refused.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// Document order; dice1, dice2 and activeState sit after doublingDiceFace
// and are read apart.
const std::array<int_member, 15> kIntMembers{{
    {"doublingDiceFace", &dice_and_states::doublingDiceFace, stake::round, 0, kMaxCubeExponent},
    {"lastDoubledPlayer", &dice_and_states::lastDoubledPlayer, stake::round, 0, kNobodyDoubled},
    {"numberOfRerolls", &dice_and_states::numberOfRerolls, stake::round, 0, kMostRerolls},
    {"playerDiceAndDoubles1", &dice_and_states::playerDiceAndDoubles1, stake::round, 0, kNoLimit},
    {"playerDiceAndDoubles2", &dice_and_states::playerDiceAndDoubles2, stake::round, 0, kNoLimit},
    {"agentDiceAndDoubles1", &dice_and_states::agentDiceAndDoubles1, stake::round, 0, kNoLimit},
    {"agentDiceAndDoubles2", &dice_and_states::agentDiceAndDoubles2, stake::round, 0, kNoLimit},
    {"overallScore1", &dice_and_states::overallScore1, stake::match, 0, kNoLimit},
    {"overallScore2", &dice_and_states::overallScore2, stake::match, 0, kNoLimit},
    {"doubles1", &dice_and_states::doubles1, stake::shown, 0, kNoLimit},
    {"doubles2", &dice_and_states::doubles2, stake::shown, 0, kNoLimit},
    {"diceTotals1", &dice_and_states::diceTotals1, stake::shown, 0, kNoLimit},
    {"diceTotals2", &dice_and_states::diceTotals2, stake::shown, 0, kNoLimit},
    {"turnScore1", &dice_and_states::turnScore1, stake::shown, 0, kNoLimit},
    {"turnScore2", &dice_and_states::turnScore2, stake::shown, 0, kNoLimit},
}};

constexpr std::array<const char*, 2> kDiceKeys{"dice1", "dice2"};
constexpr char kActiveStateKey[] = "activeState";

// The faults of one reading, sorted by what they put at risk.
struct faults_found {
    std::vector<std::string> match;
    std::vector<std::string> round;
    std::vector<std::string> shown;
    // No stake leads to this list. A faulty opponent profile is filed here directly, because it
    // costs the profile alone and leaves round and score as they are.
    std::vector<std::string> rival;

    bool any() const {
        return !match.empty() || !round.empty() || !shown.empty() || !rival.empty();
    }
    // Gives the list itself and not a copy, so that the caller can add to it.
    std::vector<std::string>& of(stake at_risk) {
        if (at_risk == stake::match) {
            return match;
        }
        return at_risk == stake::round ? round : shown;
    }
};

std::string fault(const char* document, const char* key, const char* what) {
    return std::string(document) + ": \"" + key + "\" " + what;
}

// A member that is a 32-bit integer within [low, high].
std::optional<int> bounded_int(const rapidjson::Value& object, const char* key, int low, int high) {
    // A missing key, a value of another type (3.0 is no integer here) and a value out of range all
    // give the same empty result, so callers report them with one text.
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd() || !found->value.IsInt()) {
        return std::nullopt;
    }
    const int value = found->value.GetInt();
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// The opponent as the table shows it: a level of the ladder, a badge grade, a
// picture of the "avatars/N.png" form and a name.
std::optional<model::user_gen_info> rival_from(const rapidjson::Value& object) {
    if (!object.IsObject()) {
        return std::nullopt;
    }
    const auto level = bounded_int(object, "level", 1, kHighestLevel);
    const auto badge = bounded_int(object, "badge", 1, kHighestBadge);
    const auto name = object.FindMember("name");
    const auto avatar = object.FindMember("avatar");
    if (!level || !badge || name == object.MemberEnd() || !name->value.IsString() ||
        name->value.GetStringLength() == 0 || avatar == object.MemberEnd() ||
        !avatar->value.IsString()) {
        return std::nullopt;
    }
    // Built with its length, so a zero character inside the string still counts in size() and
    // makes the comparison with the characters consumed fail.
    const std::string picture(avatar->value.GetString(), avatar->value.GetStringLength());
    // The count is written only when the whole pattern has matched. "avatars/12.png" gives number
    // 12 and 14 characters consumed, its full length; "avatars/12.jpg" also converts one number
    // but leaves the count at 0, and "avatars/12.pngx" has one character too many. Both are
    // refused.
    int number = 0;
    int consumed = 0;
    if (std::sscanf(picture.c_str(), "avatars/%d.png%n", &number, &consumed) != 1 ||
        static_cast<std::size_t>(consumed) != picture.size() || number < 0) {
        return std::nullopt;
    }
    return model::user_gen_info(object);
}

// Unlike the step lists this member must be present, though it may be empty. One entry that is no
// die refuses the whole list, since a shortened one would no longer fit the roll.
std::optional<std::vector<int>> playable_dice_from(const rapidjson::Value& object) {
    const auto found = object.FindMember(kPlayableDiceKey);
    if (found == object.MemberEnd() || !found->value.IsArray() ||
        found->value.Size() > kMostPlayableDice) {
        return std::nullopt;
    }
    std::vector<int> dice;
    for (const rapidjson::Value& die : found->value.GetArray()) {
        if (!die.IsInt() || !is_die(die.GetInt())) {
            return std::nullopt;
        }
        dice.push_back(die.GetInt());
    }
    return dice;
}

// The ints of an array of exactly `size` ints; nothing otherwise.
std::optional<std::vector<int>> int_row(const rapidjson::Value& row, std::size_t size) {
    if (!row.IsArray() || row.Size() != size) {
        return std::nullopt;
    }
    std::vector<int> ints;
    for (const rapidjson::Value& value : row.GetArray()) {
        if (!value.IsInt()) {
            return std::nullopt;
        }
        ints.push_back(value.GetInt());
    }
    return ints;
}

bool is_place(int place) {
    return place >= 0 && place < kPlaceCount;
}

// The rows of an optional list member: an absent member is an empty list.
template <typename Row, typename Convert>
std::optional<std::vector<Row>> rows_from(const rapidjson::Value& object, const char* key,
                                          std::size_t most, Convert convert) {
    std::vector<Row> rows;
    const auto found = object.FindMember(key);
    // Saving leaves out a list without rows, so absence is no fault. A wrong type, too many rows
    // or a single row that convert refuses gives nothing at all, which the caller reports.
    if (found == object.MemberEnd()) {
        return rows;
    }
    if (!found->value.IsArray() || found->value.Size() > most) {
        return std::nullopt;
    }
    for (const rapidjson::Value& entry : found->value.GetArray()) {
        std::optional<Row> row = convert(entry);
        if (!row) {
            return std::nullopt;
        }
        rows.push_back(*row);
    }
    return rows;
}

std::optional<std::vector<logged_step>> user_steps_from(const rapidjson::Value& object) {
    return rows_from<logged_step>(object, kUserStepsKey, kMostUserSteps,
                                  [](const rapidjson::Value& entry) -> std::optional<logged_step> {
                                      const auto row = int_row(entry, 3);
                                      // The row is from, to and die. Both places must lie on the
                                      // board's list of places; the third number is 1 to 6 for a
                                      // step, or the mark of a hit record.
                                      if (!row || !is_place((*row)[0]) || !is_place((*row)[1]) ||
                                          (!is_die((*row)[2]) && (*row)[2] != kHitRecordDie)) {
                                          return std::nullopt;
                                      }
                                      return logged_step{(*row)[0], (*row)[1], (*row)[2]};
                                  });
}

std::optional<std::vector<rival_step>> rival_steps_from(const rapidjson::Value& object) {
    return rows_from<rival_step>(object, kRivalStepsKey, kMostRivalSteps,
                                 [](const rapidjson::Value& entry) -> std::optional<rival_step> {
                                     const auto row = int_row(entry, 4);
                                     // Just the first two numbers are checked as places; the other
                                     // two need only be integers, which int_row has already seen
                                     // to.
                                     if (!row || !is_place((*row)[0]) || !is_place((*row)[1])) {
                                         return std::nullopt;
                                     }
                                     return rival_step{(*row)[0], (*row)[1], (*row)[2], (*row)[3]};
                                 });
}

// The dice still to play with the dice the logged steps used are the whole
// roll: both values, or four of a double.
bool is_fresh_roll(const dice_and_states& values) {
    // With dice 3 and 5, a 5 still to play and one logged step of 3 give {5, 3}, which sorted
    // equals the expected {3, 5}. For a double of 4, two dice left and two steps of 4 make up the
    // four expected. Both lists are sorted because the dice may be played in either order.
    std::vector<int> expected;
    if (values.dice[0] == values.dice[1]) {
        expected.assign(4, values.dice[0]);
    } else {
        expected = {values.dice[0], values.dice[1]};
    }
    std::vector<int> rolled = values.playableDice;
    for (const logged_step& step : values.userSteps) {
        if (step.die != kHitRecordDie) {
            rolled.push_back(step.die);
        }
    }
    std::sort(rolled.begin(), rolled.end());
    std::sort(expected.begin(), expected.end());
    return rolled == expected;
}

// Faults of the round in progress that only show when the values are taken
// together.
void check_round(const dice_and_states& values, std::vector<std::string>& faults) {
    // The checks do not stop at the first fault: each adds its own, so one reading reports all
    // that does not fit.
    if (!is_saved_state(values.activeState)) {
        faults.push_back(fault(kDiceStatesDocument, "activeState", "is no state the game saves"));
    }
    // The two members have to agree in both directions: exponent 0 goes with nobody having
    // doubled, and any higher exponent needs a side that doubled last.
    if ((values.doublingDiceFace == 0) != (values.lastDoubledPlayer == kNobodyDoubled)) {
        faults.push_back(
            fault(kDiceStatesDocument, "doublingDiceFace", "does not fit \"lastDoubledPlayer\""));
    }
    const int state = values.activeState;
    const bool userMoving = state == kStateUserMoving || state == kStateUserOpeningMove;
    // In the computer's turn an empty list of playable dice means that it has not rolled yet, so
    // there is no roll to compare and no step of its own may be logged.
    const bool rivalRolled = state == kStateRivalOpeningMove ||
                             (state == kStateRivalTurn && !values.playableDice.empty());
    if ((userMoving || rivalRolled) && !is_fresh_roll(values)) {
        faults.push_back(fault(kDiceStatesDocument, kPlayableDiceKey, "does not fit the roll"));
    }
    // An opening roll is never a double, and its higher die names the side
    // that plays it.
    if ((state == kStateUserOpeningMove && values.dice[0] <= values.dice[1]) ||
        (state == kStateRivalOpeningMove && values.dice[0] >= values.dice[1])) {
        // Equal dice fail for both sides because the comparisons include equality: 5 and 3 fit
        // only the user's opening move, 3 and 5 only the computer's, 4 and 4 neither.
        faults.push_back(fault(kDiceStatesDocument, "dice1", "does not fit the opening roll"));
    }
    if ((state == kStateOpeningRoll || state == kStateUserRolling) &&
        !values.playableDice.empty()) {
        faults.push_back(fault(kDiceStatesDocument, kPlayableDiceKey, "before the roll counts"));
    }
    if (!userMoving && !values.userSteps.empty()) {
        faults.push_back(fault(kDiceStatesDocument, kUserStepsKey, "outside the player's move"));
    }
    if (!rivalRolled && !values.rivalSteps.empty()) {
        faults.push_back(fault(kDiceStatesDocument, kRivalStepsKey, "before the computer rolled"));
    }
}

struct dice_reading {
    dice_and_states values;
    faults_found faults;
};

// Every member is read for itself; a faulty one keeps its fresh-match value
// (so a damaged state reads as the round start, a damaged figure as 0) and
// is reported under what it puts at risk.
std::optional<dice_reading> read_dice_document() {
    const auto document =
        model::json::read_document(kDiceStatesDocument, false, rapidjson::kObjectType);
    if (!document) {
        return std::nullopt;
    }
    dice_reading reading;
    // Starting from a new match gives every member a defined value before the document is looked
    // at. The opponent is left empty on purpose of the test further down, which knows a missing
    // profile by its empty name.
    reading.values = dice_and_states::new_match({});
    const auto read = [&](const int_member& m) {
        if (const auto value = bounded_int(*document, m.key, m.low, m.high)) {
            reading.values.*m.member = *value;
        } else {
            reading.faults.of(m.at_risk).push_back(
                fault(kDiceStatesDocument, m.key, "is missing or out of range"));
        }
    };
    // Members are found by key, so the order of these reads decides nothing but the order in which
    // faults are listed.
    read(kIntMembers[0]);
    // The range only makes sure that the number is one of the game's states before the cast.
    // Whether a match may be saved in that state is asked later, in check_round.
    if (const auto state = bounded_int(*document, kActiveStateKey, 0, kGameStateCount - 1)) {
        reading.values.activeState = static_cast<GAME_STATE>(*state);
    } else {
        reading.faults.round.push_back(
            fault(kDiceStatesDocument, kActiveStateKey, "is missing or out of range"));
    }
    std::for_each(kIntMembers.begin() + 1, kIntMembers.end(), read);
    for (std::size_t i = 0; i < kDiceKeys.size(); ++i) {
        if (const auto value = bounded_int(*document, kDiceKeys[i], 1, 6)) {
            reading.values.dice[i] = *value;
        } else {
            reading.faults.round.push_back(
                fault(kDiceStatesDocument, kDiceKeys[i], "is not a die value"));
        }
    }
    if (const auto dice = playable_dice_from(*document)) {
        reading.values.playableDice = *dice;
    } else {
        reading.faults.round.push_back(
            fault(kDiceStatesDocument, kPlayableDiceKey, "is not a list of dice"));
    }
    if (auto steps = user_steps_from(*document)) {
        reading.values.userSteps = std::move(*steps);
    } else {
        reading.faults.round.push_back(
            fault(kDiceStatesDocument, kUserStepsKey, "is not a list of steps"));
    }
    if (auto steps = rival_steps_from(*document)) {
        reading.values.rivalSteps = std::move(*steps);
    } else {
        reading.faults.round.push_back(
            fault(kDiceStatesDocument, kRivalStepsKey, "is not a list of steps"));
    }
    // An absent profile and a refused one are treated alike: neither is stored, and the name stays
    // empty. As rival_from never accepts an empty name, the test below catches both.
    const auto rival = document->FindMember(kRivalKey);
    if (rival != document->MemberEnd()) {
        if (auto profile = rival_from(rival->value)) {
            reading.values.rivalProfile = std::move(*profile);
        }
    }
    if (reading.values.rivalProfile.name.empty()) {
        reading.faults.rival.push_back(
            fault(kDiceStatesDocument, kRivalKey, "is not an opponent profile"));
    }
    // The values are compared with each other only when each was read soundly. Otherwise a
    // fresh-match value put in for a damaged one would be reported as a second fault that the
    // document does not have.
    if (reading.faults.round.empty()) {
        check_round(reading.values, reading.faults.round);
    }
    return reading;
}

// ---- round results ----

struct results_reading {
    std::vector<model::round_result> rounds;
    std::vector<std::string> faults;
};

// A room factor some room of the list gives, or the fallback of 1. Without a
// readable room list any positive factor is taken.
bool is_room_factor(float factor, const std::vector<model::room_data>& rooms) {
    // Infinity and NaN are refused first. The comparisons below are exact, so a factor must come
    // back from the document as the very float that a room of the list holds.
    if (!std::isfinite(factor) || factor <= 0.0f) {
        return false;
    }
    return rooms.empty() || factor == 1.0f ||
           std::any_of(rooms.begin(), rooms.end(), [factor](const model::room_data& room) {
               return room.multiplier == factor;
           });
}

std::optional<model::round_result> round_from(const rapidjson::Value& entry,
                                              const std::vector<model::room_data>& rooms) {
    if (!entry.IsObject()) {
        return std::nullopt;
    }
    // The range relies on the order of the results: the user's backgammon is the lowest value and
    // the computer's single win the highest.
    const auto state = bounded_int(entry, "state", USER_WON_BACKGAMMON, RIVAL_WON_SINGLE);
    const auto cube = bounded_int(entry, "doubling_factor", 0, kMaxCubeExponent);
    // Built before the checks because the room factor is taken from it; it is handed out only when
    // state, cube and factor have all passed.
    const model::round_result round(entry);
    if (!state || !cube || !is_room_factor(round.room_factor, rooms)) {
        return std::nullopt;
    }
    return round;
}

// The pointer leads into the document, which must therefore live as long as the list is used. Null
// stands for a missing document, a missing member and a member that is no array.
const rapidjson::Value* round_list(const std::optional<rapidjson::Document>& document) {
    if (!document) {
        return nullptr;
    }
    const auto list = document->FindMember(kRoundResultsKey);
    return list != document->MemberEnd() && list->value.IsArray() ? &list->value : nullptr;
}

// The sound rounds of the document; a damaged entry is left out and reported.
results_reading read_results_document(const std::vector<model::room_data>& rooms) {
    results_reading reading;
    const auto document =
        model::json::read_document(kRoundResultsDocument, false, rapidjson::kObjectType);
    const rapidjson::Value* list = round_list(document);
    if (list == nullptr) {
        reading.faults.push_back(std::string(kRoundResultsDocument) +
                                 ": missing or not a list of rounds");
        return reading;
    }
    int position = 0;
    for (const rapidjson::Value& entry : list->GetArray()) {
        if (auto round = round_from(entry, rooms)) {
            reading.rounds.push_back(*round);
        } else {
            reading.faults.push_back(std::string(kRoundResultsDocument) + ": round " +
                                     std::to_string(position) + " is damaged and left out");
        }
        // Damaged entries are counted too, so the number in a fault is the entry's place in the
        // document, starting at 0, and not its place among the rounds kept.
        ++position;
    }
    return reading;
}

// ---- how the documents fit together ----

// The points a finished round gave the user and the computer.
std::pair<long long, long long> round_points(const model::round_result& round) {
    // The factor is an exponent: 2 means a cube of 4, so a gammon is worth 8 points and a
    // backgammon 12. round_from has bounded it for rounds that were read, which keeps the shift in
    // range.
    const long long cube = 1LL << round.doubling_factor;
    switch (round.state) {
        case USER_WON_BACKGAMMON:
            return {3 * cube, 0};
        case USER_WON_GAMMON:
            return {2 * cube, 0};
        case USER_WON_SINGLE:
            return {cube, 0};
        case RIVAL_WON_BACKGAMMON:
            return {0, 3 * cube};
        case RIVAL_WON_GAMMON:
            return {0, 2 * cube};
        case RIVAL_WON_SINGLE:
            return {0, cube};
        default:
            return {0, 0};
    }
}

// At the end of a round the counters are saved before the rounds, so a match
// closed between the two has a score that counts one round more than the
// rounds hold. That round is the last finished one: its points, its winner
// and the cube it ended with are all in the counters.
std::optional<model::round_result> missing_last_round(
    const dice_and_states& values, const std::vector<model::round_result>& rounds,
    float room_factor) {
    // Summed in a wider type than the saved scores, so that adding a round's points to a high
    // total does not overflow before the comparison.
    long long user = 0;
    long long rival = 0;
    for (const model::round_result& round : rounds) {
        const auto [u, r] = round_points(round);
        user += u;
        rival += r;
    }
    // Exactly one side must have scored in the last round; with both figures at 0, or both above
    // it, no winner can be told.
    const bool user_won = values.turnScore1 > 0 && values.turnScore2 == 0;
    const bool rival_won = values.turnScore2 > 0 && values.turnScore1 == 0;
    // Say the listed rounds give 3 to 1, the last round gave the user 4 and the score is 7 to 1: 3
    // + 4 is 7, so that round is missing. Had it been saved, the rounds would already give 7, the
    // sum would be 11 and nothing would be rebuilt.
    if ((!user_won && !rival_won) || user + values.turnScore1 != values.overallScore1 ||
        rival + values.turnScore2 != values.overallScore2) {
        return std::nullopt;
    }
    const int cube = 1 << values.doublingDiceFace;
    const int points = user_won ? values.turnScore1 : values.turnScore2;
    // With the exponent at 1 the cube is 2, so 4 points are kind 2, a gammon. Points that the cube
    // does not divide, or more than three times the cube, fit no result and are refused below.
    const int kind = points / cube;  // 1 single, 2 gammon, 3 backgammon
    if (points % cube != 0 || kind < 1 || kind > 3) {
        return std::nullopt;
    }
    const int single = user_won ? USER_WON_SINGLE : RIVAL_WON_SINGLE;
    // Counts on each side's results being consecutive, with the single win highest: kind 1 gives
    // the single win itself, kind 2 the value before it and kind 3 the one before that.
    return model::round_result(single + 1 - kind, values.doublingDiceFace, room_factor);
}

void append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Nothing of the old match is carried over except the faults, which tell the caller why it was
// given up. The opponent is a new one as well.
restored_match new_match_after(std::vector<std::string> faults) {
    restored_match match;
    match.plan = resume_plan::new_match;
    match.values = dice_and_states::new_match(tests::get_ugi());
    match.faults = std::move(faults);
    return match;
}

}  // namespace

// check_round reports any state not listed here, and restore then restarts the round. A new state
// in which the game saves must be added, or a match closed in it loses its round.
bool is_saved_state(int state) {
    return state == kStateUserMoving || state == kStateUserTurn || state == kStateRoundStart ||
           state == kStateRoundOver || state == kStateRivalTurn || state == kStateOpeningRoll ||
           state == kStateUserOpeningMove || state == kStateRivalOpeningMove ||
           state == kStateUserRolling;
}

void save_board_layout(const board_layout& layout) {
    rapidjson::Document document(rapidjson::kArrayType);
    auto& allocator = document.GetAllocator();
    for (const std::vector<int>& stack : layout.places) {
        rapidjson::Value holder(rapidjson::kObjectType);
        model::json::add_int_list(holder, kScratchListKey, stack, allocator);
        // PushBack moves the row out of the holder. The row stays valid after the holder is gone
        // because both use the document's allocator.
        document.PushBack(holder[kScratchListKey], allocator);
    }
    model::json::write_document(kBoardLayoutDocument, document, true);
}

void save_dice_and_states(const dice_and_states& values) {
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    const auto add = [&](const int_member& m) {
        model::json::add_int(document, m.key, values.*m.member, allocator);
    };
    // The first row is written apart so that the dice and the state come right after it, the place
    // the document's order gives them; the remaining rows follow.
    add(kIntMembers[0]);
    for (std::size_t i = 0; i < kDiceKeys.size(); ++i) {
        model::json::add_int(document, kDiceKeys[i], values.dice[i], allocator);
    }
    model::json::add_int(document, kActiveStateKey, values.activeState, allocator);
    std::for_each(kIntMembers.begin() + 1, kIntMembers.end(), add);
    rapidjson::Value rival(rapidjson::kObjectType);
    values.rivalProfile.save(rival, allocator);
    // StringRef keeps a pointer and copies nothing, which needs a key that outlives the document;
    // the keys of this namespace are constants and do.
    document.AddMember(rapidjson::StringRef(kRivalKey), rival, allocator);
    model::json::add_int_list(document, kPlayableDiceKey, values.playableDice, allocator);
    const auto add_rows = [&](const char* key, const auto& rows, auto ints_of) {
        // A list without rows writes no member at all, which rows_from reads back as an empty
        // list.
        if (rows.empty()) {
            return;
        }
        rapidjson::Value list(rapidjson::kArrayType);
        for (const auto& row : rows) {
            rapidjson::Value holder(rapidjson::kObjectType);
            model::json::add_int_list(holder, kScratchListKey, ints_of(row), allocator);
            list.PushBack(holder[kScratchListKey], allocator);
        }
        document.AddMember(rapidjson::StringRef(key), list, allocator);
    };
    add_rows(kUserStepsKey, values.userSteps, [](const logged_step& step) {
        return std::vector<int>{step.from, step.to, step.die};
    });
    add_rows(kRivalStepsKey, values.rivalSteps,
             [](const rival_step& step) { return std::vector<int>(step.begin(), step.end()); });
    model::json::write_document(kDiceStatesDocument, document, false);
}

void save_round_results(const std::vector<model::round_result>& rounds) {
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    rapidjson::Value list(rapidjson::kArrayType);
    for (const model::round_result& round : rounds) {
        rapidjson::Value entry(rapidjson::kObjectType);
        round.save(entry, allocator);
        list.PushBack(entry, allocator);
    }
    document.AddMember(rapidjson::StringRef(kRoundResultsKey), list, allocator);
    model::json::write_document(kRoundResultsDocument, document, false);
}

// All three documents are replaced, so no round, checker or counter of an earlier match remains
// beside the new one.
void save_new_match(const model::user_gen_info& rival) {
    save_round_results({});
    save_board_layout(board_layout::starting_position());
    save_dice_and_states(dice_and_states::new_match(rival));
}

std::optional<board_layout> read_board_layout() {
    const auto document =
        model::json::read_document(kBoardLayoutDocument, true, rapidjson::kArrayType);
    if (!document) {
        return std::nullopt;
    }
    auto layout = layout_from(*document);
    if (!layout || !layout->is_sound()) {
        return std::nullopt;
    }
    return layout;
}

// Any fault gives nothing, even one in a figure that is only shown or in the opponent's profile.
// This is stricter than restore, which replaces such values and goes on.
std::optional<dice_and_states> read_dice_and_states() {
    auto reading = read_dice_document();
    if (!reading || reading->faults.any()) {
        return std::nullopt;
    }
    // The move has to be asked for: the values are part of a larger local object, so a plain
    // return would copy them.
    return std::move(reading->values);
}

// A single damaged round gives nothing here, while restore keeps the sound ones. The rooms are
// fetched here, whereas restore takes them from its caller.
std::optional<std::vector<model::round_result>> read_round_results() {
    auto reading = read_results_document(model::room_data::get_rooms());
    if (!reading.faults.empty()) {
        return std::nullopt;
    }
    return std::move(reading.rounds);
}

// The id is used as an index into the list. One outside it, or an empty list, gives 1, a factor
// that is_room_factor accepts whatever the rooms are.
float room_factor(const std::vector<model::room_data>& rooms, int room_id) {
    if (room_id < 0 || static_cast<std::size_t>(room_id) >= rooms.size()) {
        return 1.0f;
    }
    return rooms[static_cast<std::size_t>(room_id)].multiplier;
}

// Works from the gravest fault down. Without a readable document or score there is a new match; a
// fault of the round or the board sends the round back to its start, unless the match stands at
// the round table; damaged figures and a damaged opponent are replaced and play goes on. Whatever
// is replaced or left out on the way to a resumed match is listed in its faults.
restored_match restore(int finish_point, const std::vector<model::room_data>& rooms, int room_id) {
    auto reading = read_dice_document();
    if (!reading) {
        return new_match_after(
            {std::string(kDiceStatesDocument) + ": missing or not a JSON object"});
    }
    faults_found& found = reading->faults;
    dice_and_states& values = reading->values;
    // Faults of the score end the matter: they alone are handed on, and the other lists are not
    // looked at.
    if (!found.match.empty()) {
        return new_match_after(std::move(found.match));
    }
    // A match length of 0 or less counts as 1; otherwise a score of 0 to 0 would already be
    // decided.
    const int finish = std::max(finish_point, 1);
    // With a length of 5, a score of 5 to 3 is accepted at the round table but not in the middle
    // of a move. A damaged state reads as the round start, so a decided score beside it leads to a
    // new match too.
    const bool decided = values.overallScore1 >= finish || values.overallScore2 >= finish;
    const bool on_round_table = values.activeState == kStateRoundOver;
    if (decided && !on_round_table) {
        found.match.push_back(fault(kDiceStatesDocument, "overallScore1",
                                    "reaches the match length outside the round table"));
        return new_match_after(std::move(found.match));
    }

    restored_match match;
    match.plan = resume_plan::resume;
    // Taken before the board is read, because a bad board adds to the same list yet says nothing
    // against the counters from which the last round may be rebuilt.
    const bool counters_sound = found.round.empty();
    const auto layout = read_board_layout();
    if (!layout) {
        found.round.push_back(std::string(kBoardLayoutDocument) +
                              ": missing or not a position of 15 checkers a side");
    }
    results_reading results = read_results_document(rooms);
    match.rounds = std::move(results.rounds);
    // Rebuilding needs the true cube, and a damaged one would have been read as a fresh-match
    // value. A damaged figure of the winner's last points is not covered by this test, but it
    // reads as 0, and missing_last_round then finds no winner.
    if (on_round_table && counters_sound) {
        // The factor of a round already listed comes before that of the room passed in, so the
        // rebuilt round agrees with its neighbours; the room decides only when no sound round is
        // there.
        const float factor = match.rounds.empty() ? saved_match::room_factor(rooms, room_id)
                                                  : match.rounds.back().room_factor;
        if (const auto last = missing_last_round(values, match.rounds, factor)) {
            match.rounds.push_back(*last);
            // Reported like a fault although the match is whole again; the plan stays to resume.
            results.faults.push_back(std::string(kRoundResultsDocument) +
                                     ": the round just finished was missing and is rebuilt");
        }
    }

    if (!found.round.empty()) {
        // The round table only needs the score and the finished round; every
        // other round goes back to its opening roll.
        const GAME_STATE state = values.activeState;
        // The state is copied first because the restart sets it anew; at the round table it is put
        // back, so the finished round is still shown and the plan remains to resume.
        values.restart_round();
        if (on_round_table) {
            values.activeState = state;
        } else {
            match.plan = resume_plan::restart_round;
        }
    }
    // A board that could not be read has added a fault to this list, so an empty list also means
    // that the layout is there. After a restart the position is left as restart_round made it.
    if (found.round.empty()) values.position = *layout;
    append(match.faults, found.round);

    // These need no repair: each such figure already reads as 0, so they are only reported.
    append(match.faults, found.shown);
    if (!found.rival.empty()) {
        // Only the opponent shown is exchanged; score, rounds and position stay with the match.
        values.rivalProfile = tests::get_ugi();
        append(match.faults, found.rival);
    }

    append(match.faults, results.faults);
    // Moves the values out of the reading, to which the references above still point, so it has to
    // follow the last use of them.
    match.values = std::move(values);
    return match;
}

}  // namespace saved_match
