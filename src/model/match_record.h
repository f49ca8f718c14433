#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A match as it was played, kept so that it can be replayed, analysed and
// exported: every roll and play, every cube action, the score before each
// game and the result. Plain data; the documents that keep it are in
// match_record_documents.h, its JSON form in match_record_json.h.
//
// Sides are 0 for the player and 1 for the computer. Points are counted from
// the mover's own side, as players write moves: 1..24, with 25 the bar and 0
// borne off.
namespace model::match_record {

inline constexpr int kPlayer = 0;
inline constexpr int kComputer = 1;
inline constexpr int kBar = 25;
inline constexpr int kOff = 0;
inline constexpr int kNobody = -1;

// One checker's step of a play.
struct step {
    int from = 0;
    int to = 0;
    bool hit = false;

    bool operator==(const step&) const = default;
};

enum class action_kind {
    // A roll and the play made with it (no steps: the roll could not be played).
    roll,
    // A double; `cube` is the value offered.
    double_offer,
    take,
    drop,
};

struct action {
    action_kind kind = action_kind::roll;
    int side = kPlayer;
    std::array<int, 2> dice{0, 0};
    std::vector<step> play;
    int cube = 1;

    bool operator==(const action&) const = default;
};

// A roll and the play made with it.
inline action rolled(int side, std::array<int, 2> dice, std::vector<step> play) {
    return {action_kind::roll, side, dice, std::move(play), 1};
}

// A double offered at `cube`, or the answer to one.
inline action cube_action(action_kind kind, int side, int cube = 1) {
    return {kind, side, {0, 0}, {}, cube};
}

struct game {
    // The match score before the game: the player's, then the computer's.
    std::array<int, 2> score{0, 0};
    // The game is the Crawford game: the cube is out of play.
    bool crawford = false;
    std::vector<action> actions;
    // Who won, kNobody while it is played.
    int winner = kNobody;
    int points = 0;

    bool finished() const { return winner != kNobody; }
    bool operator==(const game&) const = default;
};

struct record {
    int length = 0;
    // The Crawford rule is in force.
    bool crawford_rule = false;
    // The computer's strength 0..2 and the room the match was played in.
    int level = 0;
    int room = 0;
    std::array<std::string, 2> names;
    std::vector<game> games;
    // Who won the match, kNobody while it is played.
    int winner = kNobody;
    // The player left the match before it was decided.
    bool forfeited = false;
    // The record was begun in the middle of the match (a match resumed from
    // before matches were recorded): its first games are missing.
    bool partial = false;
    // Seconds since the epoch when the match ended, 0 while it is played.
    std::uint32_t finished_at = 0;
    // Doubling was on in the match; nothing in a record kept before it was
    // recorded.
    std::optional<bool> doubling;

    bool operator==(const record&) const = default;
};

}  // namespace model::match_record
