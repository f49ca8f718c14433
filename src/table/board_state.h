#pragma once

// The outcome of a round as the table shows it.
enum BOARD_STATE {
    BOARD_IN_PLAY = 0,
    USER_WON_BACKGAMMON = 1,
    USER_WON_GAMMON = 2,
    USER_WON_SINGLE = 3,
    RIVAL_WON_BACKGAMMON = 4,
    RIVAL_WON_GAMMON = 5,
    RIVAL_WON_SINGLE = 6,
};
