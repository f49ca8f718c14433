#pragma once

#include <array>
#include <vector>

#include "match/board_layout.h"
#include "match/game_state.h"
#include "match/match_rules.h"
#include "model/game_data.h"
#include "model/user_gen_info.h"

// A match in progress as a plain value: its settings, the position, the
// counters, the dice, the cube, the scores and the opponent, with the steps
// of a turn in progress. It knows no node; the match scene plays it and the
// saved documents write and read it (the position document the position,
// the counters document the rest but the settings, members named as there).
//
// The states saved in the middle of a turn keep what a restart needs to go
// on exactly where the match stood:
// - USER_MOVING and USER_OPENING_MOVE: "userSteps", the steps played so far
//   (the position already shows them), so that undo still takes them back.
// - RIVAL_TURN: the player's turn is over. Without "playableDice" the
//   computer has not rolled yet (it may offer a double); with them it has,
//   "dice1", "dice2" are its roll and "rivalSteps" the move it chose.
// - OPENING_ROLL: "dice1" the player's die, "dice2" the computer's.
// - USER_ROLLING: the player's roll, decided before his dice tumble.
// - RIVAL_OPENING_MOVE: the computer's opening dice and its "rivalSteps".
// Both lists are written only when they hold steps; older documents have
// neither and read as empty lists.
struct MatchState {
    // A step of the player's turn as the table logged it for undo, in the
    // table's places; die -1 marks the hit record of the step after it.
    struct logged_step {
        int from = 0;
        int to = 0;
        int die = 0;

        bool operator==(const logged_step&) const = default;
    };

    // A step of the computer's chosen move as the rules give it: source,
    // target, die code and hit flag.
    using rival_step = std::array<int, 4>;

    // A fresh match: the starting state, 0 : 0, the cube centred, against
    // the given opponent.
    static MatchState new_match(model::user_gen_info rival);

    // Forgets everything of the round in progress (position, dice, cube,
    // counters of the round) and waits for its opening roll again; the
    // match score, the last finished round and the opponent stay.
    void restart_round();

    // The last roll as the rules take a roll: its two values.
    std::vector<int> roll() const { return {dice[0], dice[1]}; }

    // Whether the whole of the last roll is still to play: both dice, or
    // four of a double.
    bool no_die_played() const;

    // The match-settings record's, which the documents do not hold.
    model::game_settings settings;
    // Whether the cube is in play in the round: doubling is on and it is
    // not the Crawford round. Settled when the round starts or is resumed.
    bool doublingAllowed = false;
    board_layout position = board_layout::starting_position();
    int doublingDiceFace = 0;
    // The two values of the last roll in landing order ("dice1", "dice2");
    // 1 and 1 before the first roll of a round.
    std::array<int, 2> dice{1, 1};
    GAME_STATE activeState = ROUND_START;
    int lastDoubledPlayer = match_rules::kNobodyDoubled;
    int numberOfRerolls = 0;
    int playerDiceAndDoubles1 = 0;
    int playerDiceAndDoubles2 = 0;
    int agentDiceAndDoubles1 = 0;
    int agentDiceAndDoubles2 = 0;
    int overallScore1 = 0;
    int overallScore2 = 0;
    int doubles1 = 0;
    int doubles2 = 0;
    int diceTotals1 = 0;
    int diceTotals2 = 0;
    int turnScore1 = 0;
    int turnScore2 = 0;
    // "ugi": the computer opponent, kept for the whole match.
    model::user_gen_info rivalProfile;
    std::vector<int> playableDice;
    std::vector<logged_step> userSteps;
    std::vector<rival_step> rivalSteps;
};
