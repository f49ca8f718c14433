#pragma once

// The states of a match, persisted as an int in the saved match.
enum GAME_STATE {
    USER_MOVING = 0,
    RIVAL_TURN = 1,
    USER_TURN = 2,
    USER_ROLLING = 3,
    ROUND_START = 4,
    OPENING_ROLL = 5,
    RIVAL_OPENING_MOVE = 6,
    USER_OPENING_MOVE = 7,
    USER_DECLINED = 8,
    ROUND_OVER = 9,
    MATCH_OVER = 10,
    RIVAL_DECLINED = 11,
    ROUND_FINISHED = 12,
};
