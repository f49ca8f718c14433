/*
 * Plays one fixed sound effect with the same settings each time.
 */
#include "widgets/screen_kit/click_sound.h"

#include "services/sound_player.h"

namespace screen_kit {

void play_click() {
    SoundPlayer::playSoundEffect(SOUND_CLICK1, 0.5f, false, 1.0f);
}

}  // namespace screen_kit
