/*
 * Turns a record into a JSON tree and back, with a writer and a reader for each level: record,
 * game, action and step. Values flow down through the writers, which check no ranges, while the
 * readers check as they go and return an empty optional on the first bad value. That empty result
 * is passed up from step to action to game, so one bad step leaves from_json with nothing. The key
 * names are literals on both sides, so a key changed in a writer must be changed in its reader
 * too.
 */
#include "model/match_record_json.h"

#include <string>

namespace model::match_record {

namespace {

using json::Allocator;

// Match IDs give the length and the scores 15 bits each.
constexpr int kHighestScore = 32767;
// The cube shows 64 at most; a higher value is allowed for an imported match.
constexpr int kHighestCube = 4096;

// These names are the stored form of the kinds, and kind_of compares against them, so changing one
// makes documents already written with it unreadable. The return after the switch serves a value
// outside the enumeration.
const char* kind_name(action_kind kind) {
    switch (kind) {
        case action_kind::roll:
            return "roll";
        case action_kind::double_offer:
            return "double";
        case action_kind::take:
            return "take";
        case action_kind::drop:
            return "drop";
    }
    return "roll";
}

// Tries each listed kind and compares with kind_name, which keeps the spelling in one place. A new
// kind must be added to this list as well, or it would be written but refused on reading.
std::optional<action_kind> kind_of(const std::string& name) {
    for (const action_kind kind :
         {action_kind::roll, action_kind::double_offer, action_kind::take, action_kind::drop}) {
        if (name == kind_name(kind)) return kind;
    }
    return std::nullopt;
}

rapidjson::Value int_pair(const std::array<int, 2>& pair, Allocator& allocator) {
    rapidjson::Value list(rapidjson::kArrayType);
    list.PushBack(pair[0], allocator).PushBack(pair[1], allocator);
    return list;
}

// Passing the allocator makes RapidJSON copy the characters, so the value stays valid after the
// string is gone.
rapidjson::Value string_value(const std::string& text, Allocator& allocator) {
    rapidjson::Value value;
    value.SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
    return value;
}

// The list under key, each item as `encode` writes it.
template <typename Items, typename Encode>
void add_list(rapidjson::Value& object, const char* key, const Items& items, Encode encode,
              Allocator& allocator) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& item : items) list.PushBack(encode(item), allocator);
    // StringRef keeps only the pointer to the key, so the key must outlive the document; the
    // callers here pass literals.
    object.AddMember(rapidjson::StringRef(key), list, allocator);
}

// Writes just the members the kind uses: dice and play for a roll, the cube for a double offer. A
// take or a drop has only its side and kind, and action_from_json asks for no more.
rapidjson::Value action_to_json(const action& done, Allocator& allocator) {
    rapidjson::Value object(rapidjson::kObjectType);
    json::add_int(object, "side", done.side, allocator);
    json::add_string(object, "kind", kind_name(done.kind), allocator);
    if (done.kind == action_kind::roll) {
        object.AddMember("dice", int_pair(done.dice, allocator), allocator);
        // A step becomes a list of three numbers, from, to and hit: a hit from 8 to 5 is [8, 5,
        // 1]. A roll that could not be played gives an empty list, which must still be present for
        // the reader.
        add_list(
            object, "play", done.play,
            [&](const step& s) {
                rapidjson::Value entry(rapidjson::kArrayType);
                entry.PushBack(s.from, allocator).PushBack(s.to, allocator);
                entry.PushBack(s.hit ? 1 : 0, allocator);
                return entry;
            },
            allocator);
    } else if (done.kind == action_kind::double_offer) {
        json::add_int(object, "cube", done.cube, allocator);
    }
    return object;
}

rapidjson::Value game_to_json(const game& played, Allocator& allocator) {
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("score", int_pair(played.score, allocator), allocator);
    json::add_bool(object, "crawford", played.crawford, allocator);
    json::add_int(object, "winner", played.winner, allocator);
    json::add_int(object, "points", played.points, allocator);
    add_list(
        object, "actions", played.actions,
        [&](const action& done) { return action_to_json(done, allocator); }, allocator);
    return object;
}

// The integer under key within [least, most], or nothing.
std::optional<int> integer_within(const rapidjson::Value& object, const char* key, int least,
                                  int most) {
    const rapidjson::Value* member = json::find_member(object, key);
    // IsInt also refuses strings, fractions and numbers too large for an int, so GetInt below is
    // never called on a value it cannot return.
    if (!member || !member->IsInt()) return std::nullopt;
    const int value = member->GetInt();
    if (value < least || value > most) return std::nullopt;
    return value;
}

// Both entries must lie within the same limits and the list must hold exactly two; one bad entry
// refuses the pair, with no clamping.
std::optional<std::array<int, 2>> pair_within(const rapidjson::Value& object, const char* key,
                                              int least, int most) {
    const rapidjson::Value* member = json::find_member(object, key);
    if (!member || !member->IsArray() || member->Size() != 2) return std::nullopt;
    std::array<int, 2> pair{};
    for (rapidjson::SizeType i = 0; i < 2; ++i) {
        const rapidjson::Value& entry = (*member)[i];
        if (!entry.IsInt() || entry.GetInt() < least || entry.GetInt() > most) return std::nullopt;
        pair[i] = entry.GetInt();
    }
    return pair;
}

std::optional<step> step_from_json(const rapidjson::Value& entry) {
    if (!entry.IsArray() || entry.Size() != 3) return std::nullopt;
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        if (!entry[i].IsInt()) return std::nullopt;
    }
    // Any hit value other than 0 counts as a hit. The points are checked after the step is built:
    // [8, 5, 0] passes, while [5, 8, 0] and [6, 6, 0] fail because the target is not below the
    // start.
    const step s{entry[0].GetInt(), entry[1].GetInt(), entry[2].GetInt() != 0};
    // A checker moves forward, from a point or the bar to a point or off.
    if (s.from < 1 || s.from > kBar || s.to < kOff || s.to >= s.from) return std::nullopt;
    return s;
}

// Side and kind are needed for every action, and the kind then decides which further members are
// looked at. Members belonging to another kind are ignored.
std::optional<action> action_from_json(const rapidjson::Value& object) {
    const auto side = integer_within(object, "side", kPlayer, kComputer);
    const auto kind = kind_of(json::read_string(object, "kind"));
    if (!side || !kind) return std::nullopt;
    action done;
    done.side = *side;
    done.kind = *kind;
    if (done.kind == action_kind::roll) {
        const auto dice = pair_within(object, "dice", 1, 6);
        const rapidjson::Value* play = json::find_member(object, "play");
        // Four steps is the most a roll can give, when a double is played twice over. An empty
        // play is accepted, a missing one is not.
        if (!dice || !play || !play->IsArray() || play->Size() > 4) return std::nullopt;
        done.dice = *dice;
        // One unreadable step refuses the whole action, since later positions would be wrong if it
        // were skipped.
        for (const rapidjson::Value& entry : play->GetArray()) {
            const auto s = step_from_json(entry);
            if (!s) return std::nullopt;
            done.play.push_back(*s);
        }
    } else if (done.kind == action_kind::double_offer) {
        const auto cube = integer_within(object, "cube", 2, kHighestCube);
        if (!cube) return std::nullopt;
        done.cube = *cube;
    }
    return done;
}

std::optional<game> game_from_json(const rapidjson::Value& object) {
    const auto score = pair_within(object, "score", 0, kHighestScore);
    const auto winner = integer_within(object, "winner", kNobody, kComputer);
    // A backgammon is worth three times the cube, so the most a game can give is 3 * 4096 = 12288.
    // Zero is allowed too, and so is kNobody as the winner, which lets a game without a result be
    // read.
    const auto points = integer_within(object, "points", 0, 3 * kHighestCube);
    const rapidjson::Value* actions = json::find_member(object, "actions");
    // Everything required is checked here in one place, before any of the optionals or pointers is
    // dereferenced below.
    if (!score || !winner || !points || !actions || !actions->IsArray()) return std::nullopt;
    game played;
    played.score = *score;
    played.crawford = json::read_bool(object, "crawford");
    played.winner = *winner;
    played.points = *points;
    for (const rapidjson::Value& entry : actions->GetArray()) {
        const auto done = action_from_json(entry);
        if (!done) return std::nullopt;
        played.actions.push_back(*done);
    }
    return played;
}

}  // namespace

rapidjson::Value to_json(const record& match, Allocator& allocator) {
    rapidjson::Value object(rapidjson::kObjectType);
    json::add_int(object, "length", match.length, allocator);
    json::add_bool(object, "crawford_rule", match.crawford_rule, allocator);
    json::add_int(object, "level", match.level, allocator);
    json::add_int(object, "room", match.room, allocator);
    add_list(
        object, "names", match.names,
        [&](const std::string& name) { return string_value(name, allocator); }, allocator);
    json::add_int(object, "winner", match.winner, allocator);
    json::add_bool(object, "forfeited", match.forfeited, allocator);
    json::add_bool(object, "partial", match.partial, allocator);
    json::add_uint64(object, "finished_at", match.finished_at, allocator);
    add_list(
        object, "games", match.games,
        [&](const game& played) { return game_to_json(played, allocator); }, allocator);
    // Written only when it has a value, so that an unset choice reads back as unset and not as
    // false.
    if (match.doubling) json::add_bool(object, "doubling", *match.doubling, allocator);
    return object;
}

// Length, winner, the two names and the list of games are required, and a fault in any of them
// refuses the record. The flags, level, room and finishing time go through the plain readers, so a
// problem there does not refuse it.
std::optional<record> from_json(const rapidjson::Value& value) {
    const auto length = integer_within(value, "length", 1, kHighestScore);
    const auto winner = integer_within(value, "winner", kNobody, kComputer);
    const rapidjson::Value* names = json::find_member(value, "names");
    const rapidjson::Value* games = json::find_member(value, "games");
    if (!length || !winner || !names || !names->IsArray() || names->Size() != 2 || !games ||
        !games->IsArray()) {
        return std::nullopt;
    }
    record match;
    match.length = *length;
    match.winner = *winner;
    match.crawford_rule = json::read_bool(value, "crawford_rule");
    match.level = json::read_int(value, "level");
    match.room = json::read_int(value, "room");
    match.forfeited = json::read_bool(value, "forfeited");
    match.partial = json::read_bool(value, "partial");
    match.finished_at = json::read_uint(value, "finished_at");
    // A missing or non-boolean member leaves the optional empty, so the record still reads.
    const rapidjson::Value* doubling = json::find_member(value, "doubling");
    if (doubling && doubling->IsBool()) match.doubling = doubling->GetBool();
    for (rapidjson::SizeType i = 0; i < 2; ++i) {
        if (!(*names)[i].IsString()) return std::nullopt;
        match.names[i] = (*names)[i].GetString();
    }
    // The test at the top of the loop looks at the game added before this entry, so the last game
    // is never tested and may be unfinished. With three entries and the second unfinished, the
    // record is refused on reaching the third.
    for (const rapidjson::Value& entry : games->GetArray()) {
        // Only the last game may still be in play.
        if (!match.games.empty() && !match.games.back().finished()) return std::nullopt;
        const auto played = game_from_json(entry);
        if (!played) return std::nullopt;
        match.games.push_back(*played);
    }
    return match;
}

}  // namespace model::match_record
