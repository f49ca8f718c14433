#pragma once

// The sound effects of the game; the value indexes the table of sound files.
enum SoundNames {
    SOUND_MOVE1 = 0,
    SOUND_MOVE2 = 1,
    SOUND_MOVE3 = 2,
    SOUND_HIT = 3,
    SOUND_ENTER = 4,
    SOUND_THROW_DICE = 5,
    SOUND_GAME_WON = 6,
    SOUND_GAME_LOST = 7,
    SOUND_ROUND_RESULT = 8,
    SOUND_CLICK2 = 9,
    SOUND_CLICK1 = 10,
};
