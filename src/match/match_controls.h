#pragma once

#include "match/game_state.h"

// Which dice and table buttons each state of the match shows, as data: the
// scene applies the row of the state it enters and knows no state by name
// for it.
namespace match_controls {

enum class dice_shown {
    hidden,
    shown,
    // The opening roll: one die each.
    first_only,
    // Left as they are (the roll in progress shows them).
    unchanged,
};

enum class button_shown {
    hidden,
    shown,
    // Shown by the state's own rule: the double button by who may double,
    // the move buttons (confirm, undo, reroll) by what is left to play.
    by_rule,
};

struct controls {
    // Where the first die of each pair stands, as shares of the board's
    // width (the second dice never move); unplaced rows leave them.
    bool placeDice = false;
    float userFirstX = 0;
    float rivalFirstX = 0;
    dice_shown userDice = dice_shown::hidden;
    dice_shown rivalDice = dice_shown::hidden;
    button_shown roll = button_shown::hidden;
    button_shown doubling = button_shown::hidden;
    button_shown moveButtons = button_shown::hidden;
};

// The row of the state; nothing for a state that changes nothing.
const controls* controls_for(GAME_STATE state);

}  // namespace match_controls
