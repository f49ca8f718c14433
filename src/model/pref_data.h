#pragma once

#include "model/starting_items.h"

namespace model {

// How the player likes the table, kept in "pref_data.json". The default
// dice, checkers and board are the items every player owns from the start.
class pref_data {
  public:
    // Loads the document or takes the defaults; nothing is written on load.
    pref_data();

    void save() const;

    bool sound_on = true;
    bool music_on = true;
    // The player moves left to right.
    bool direction_lr = true;
    int speed = 1;
    int die = kStartingDie;
    int checker = kStartingChecker;
    int board = kStartingBoard;
    // The player has turned the coach's hints off. Hints are offered at the
    // tables of the two lower levels; the top level's table is played
    // without them. A document written before hints reads as false, so
    // hints are on.
    bool hints_off = false;
};

}  // namespace model
