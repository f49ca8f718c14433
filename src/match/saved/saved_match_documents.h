#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "match/board_layout.h"
#include "match/game_state.h"
#include "match/match_rules.h"
#include "match/match_state.h"
#include "model/room_data.h"
#include "model/round_result.h"
#include "model/user_gen_info.h"

// The three documents that hold an open match between two runs of the game:
// the position of the checkers, the match counters with the dice, and the
// finished rounds. The match scene decides when they are written; this unit
// encodes them, reads them back and judges whether what it read can be
// resumed. It knows nothing of nodes.
namespace saved_match {

inline constexpr char kBoardLayoutDocument[] = "sg_board_layout.json";
inline constexpr char kDiceStatesDocument[] = "sg_dice_states.json";
inline constexpr char kRoundResultsDocument[] = "sg_round_results.json";

// The table's places and checkers, as the table counts them.
inline constexpr int kPlaceCount = board_layout::kPlaceCount;
inline constexpr int kCheckersPerSide = board_layout::kCheckersPerSide;

// The match states the game saves; no other is ever written.
inline constexpr GAME_STATE kStateUserMoving = USER_MOVING;
inline constexpr GAME_STATE kStateUserTurn = USER_TURN;
inline constexpr GAME_STATE kStateRoundStart = ROUND_START;
inline constexpr GAME_STATE kStateRoundOver = ROUND_OVER;
inline constexpr GAME_STATE kStateRivalTurn = RIVAL_TURN;
inline constexpr GAME_STATE kStateOpeningRoll = OPENING_ROLL;
inline constexpr GAME_STATE kStateUserOpeningMove = USER_OPENING_MOVE;
inline constexpr GAME_STATE kStateRivalOpeningMove = RIVAL_OPENING_MOVE;
inline constexpr GAME_STATE kStateUserRolling = USER_ROLLING;
inline constexpr int kGameStateCount = ROUND_FINISHED + 1;

// Whether the game ever saves a match in the state.
bool is_saved_state(int state);

// The highest doubling exponent, as the match's rules know it.
inline constexpr int kMaxCubeExponent = match_rules::kMaxCubeExponent;
// lastDoubledPlayer when nobody has doubled in the round.
inline constexpr int kNobodyDoubled = match_rules::kNobodyDoubled;

// The position document holds the match's position as MatchState keeps it.
using board_layout = ::board_layout;

// The counters document holds the match's state as MatchState keeps it.
using dice_and_states = MatchState;
using logged_step = MatchState::logged_step;
using rival_step = MatchState::rival_step;

// Writers; each replaces its document whole and atomically.
void save_board_layout(const board_layout& layout);
void save_dice_and_states(const dice_and_states& values);
void save_round_results(const std::vector<model::round_result>& rounds);
// The documents of a new match against rival: no rounds, the starting
// position, the fresh counters. The saved-match flag is the caller's.
void save_new_match(const model::user_gen_info& rival);

// Readers; nothing when the document is missing or cannot be read as what
// it should be (not JSON, another root, wrong member types, values out of
// range or at odds with one another). They do not judge how the documents
// fit together or with the match settings; restore() does.
std::optional<board_layout> read_board_layout();
std::optional<dice_and_states> read_dice_and_states();
std::optional<std::vector<model::round_result>> read_round_results();

// The experience multiplier of room room_id of rooms; 1 when the id names no
// room of the list (a damaged match-settings document).
float room_factor(const std::vector<model::room_data>& rooms, int room_id);

// How the match scene goes on from the documents it found.
enum class resume_plan {
    // Everything needed is sound (harmless faults mended in place):
    // re-enter the saved state on the saved position.
    resume,
    // The round in progress cannot be resumed, the match can: the values
    // already wait for the round's opening roll on the starting position,
    // with the score, the finished rounds and the opponent kept. The scene
    // writes the documents again before play goes on.
    restart_round,
    // The match itself cannot be trusted (its score is lost or impossible):
    // the values are those of a new match against a newly drawn opponent.
    new_match,
};

struct restored_match {
    resume_plan plan = resume_plan::new_match;
    // The match to go on with, its position included; the settings are the
    // match-settings record's, which the scene adds.
    dice_and_states values;
    std::vector<model::round_result> rounds;
    // One line per fault found, for the diagnostic log; empty when the
    // documents were sound.
    std::vector<std::string> faults;
};

// Reads the three documents of an open match played to finish_point in room
// room_id of rooms and decides how to go on. Never fails: damaged documents
// give restart_round or new_match, never a crash. A match closed on the round
// table before its rounds were written gets the round just finished back
// (its room factor from the other rounds, else from room_id).
restored_match restore(int finish_point, const std::vector<model::room_data>& rooms, int room_id);

}  // namespace saved_match
