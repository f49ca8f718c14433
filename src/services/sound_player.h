#pragma once

#include <array>
#include <string>

#include "services/sound_names.h"

// The one place that makes sound: effects by name, and the single music
// track, whose volume drops during a match instead of switching tracks. The
// player's two switches (effects, music) come from the preferences.
//
// All members are static and work on the single instance, so callers may
// write either SoundPlayer::playSoundEffect(...) or
// SoundPlayer::getInstance().playSoundEffect(...).
class SoundPlayer {
  public:
    static constexpr const char* kMusicFile = "sounds/menu_music.mp3";
    static constexpr std::array<const char*, 11> kSoundFiles = {
        "sounds/move1.mp3",    "sounds/move2.mp3",     "sounds/move3.mp3",
        "sounds/hit.mp3",      "sounds/enter.mp3",     "sounds/throw_dice.mp3",
        "sounds/game_won.mp3", "sounds/game_lost.mp3", "sounds/round_result.mp3",
        "sounds/click2.mp3",   "sounds/click1.mp3",
    };

    static constexpr float kMenuMusicVolume = 0.5f;
    static constexpr float kGameMusicVolume = 0.1f;
    static constexpr float kEffectsVolume = 0.9f;

    // The instance reads the preferences when it is created.
    static SoundPlayer& getInstance();

    // Preloads every effect; safe to call more than once. The music is not
    // preloaded: it starts streaming with the first scene anyway.
    static void preloadSounds();
    // With effects off the effect still starts, at gain 0.
    static void playSoundEffect(SoundNames sound, float pan, bool loop, float gain);
    static void startMenuMusic();
    static void startGameMusic();
    static void stopGameMusic();
    // After the player switched effects or music and the preference was saved.
    static void soundOptionChanged();

    static bool isSoundOn() { return getInstance().soundOn; }
    static bool isMusicOn() { return getInstance().musicOn; }

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

  private:
    SoundPlayer();
    void readPreferences();
    static void setMusicVolume(float volumeWhenOn);

    bool soundOn = true;
    bool musicOn = true;
};
