#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/match_state.h"
#include "model/match_record.h"
#include "table/user_move.h"

// Records a match as it is played: the match scene reports each roll and
// play, each answered double, the start and end of each game and the end of
// the match; the record of the match in progress is written with the
// scene's own saves, so that a match stopped at any moment keeps exactly
// the turns its saved position shows, and it joins the finished matches at
// the end.
class MatchRecorder {
  public:
    struct setup {
        int length = 0;
        bool crawford_rule = false;
        int level = 0;
        int room = 0;
        // The player's name, then the computer's.
        std::array<std::string, 2> names;
        // Doubling is on for the match.
        bool doubling = false;
    };

    // A new match: an empty record.
    void begin_match(const setup& match);
    // A match resumed at `score` (the player's, then the computer's): goes on
    // with the record kept, or, when none is kept or it does not lead to the
    // score, with a partial one whose game in progress starts at the score.
    void resume_match(const setup& match, std::array<int, 2> score);

    // A game starts at the score; a last game left unfinished (a round
    // started again) is dropped.
    void begin_game(std::array<int, 2> score);
    // The player's roll and the steps the table logged for it.
    // Both take the roll as the scene keeps it: anything but two dice is no roll.
    void player_played(const std::vector<int>& dice, const std::vector<table::user_move>& logged);
    // The computer's roll and its chosen steps.
    void computer_played(const std::vector<int>& dice,
                         const std::vector<MatchState::rival_step>& steps);
    // `doubler` offered the cube at `offered` and the other side answered.
    void double_answered(int doubler, int offered, bool taken);
    // The game ended with these points to the player and to the computer.
    void game_over(int playerPoints, int computerPoints);
    // The match ended (or was left undecided, `forfeited`): it joins the
    // finished matches at once. True the first time; a match left from its
    // end screen is already filed and changes nothing.
    bool finish_match(bool forfeited);

    // Writes the record in progress when it changed since the last save.
    void save();

    const model::match_record::record& current() const { return match; }

  private:
    model::match_record::game& open_game();
    void append(model::match_record::action done);

    model::match_record::record match;
    bool changed = false;
    bool filed = false;
};
